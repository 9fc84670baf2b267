#pragma once

#include "console/console.h"
#include "io/input_bytes.h"

#include <string>
#include <termios.h>

namespace zorcast {

// The console for pipes, scripts and dumb terminals: the same texts without
// any escape sequence. Clearing and moving to a row write nothing; moving
// to a column further right pads with blanks so that indented lines keep
// their indent. A key is one byte of input. Answers read from a pipe are
// echoed, so a transcript shows them after their questions.
class PlainConsole final : public Console {
public:
    PlainConsole(int inputFd, int outputFd, bool echoAnswers, bool soundTone);
    ~PlainConsole() override;

    void clearScreen() override;
    void moveTo(int row, int column) override;
    void moveToColumn(int column) override;
    void setColours(Colour foreground, Colour background) override;
    void setForeground(Colour foreground) override;
    void write(std::string_view text) override;
    void endLine() override;
    std::optional<std::string> readLine() override;
    std::optional<int> readKey() override;
    void tone() override;
    int flushOutput() override;
    int outputError() const override { return outputError_; }
    CalendarDate systemDate() override;

    void flush();

private:
    int nextByte(int timeoutMs = -1);
    void skipLineEndAfterKey();
    void leaveKeyMode();

    InputBytes input_;
    int outputFd_;
    bool echoAnswers_;
    bool soundTone_;
    int column_ = 1;
    bool skipLineEnd_ = false;
    bool keyMode_ = false;  // a terminal's own settings put aside for the key waits
    termios own_{};
    termios keyModeSettings_{};
    std::string pending_;
    int outputError_ = 0;
};

}  // namespace zorcast
