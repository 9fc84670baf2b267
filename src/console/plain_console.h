#pragma once

#include "console/console.h"
#include "io/input_bytes.h"

#include <string>
#include <termios.h>

namespace zorcast {

// The console for pipes, scripts and dumb terminals: the same texts without
// any escape sequence. Clearing and moving to a row write nothing; moving
// to a column further right pads with blanks so that indented lines keep
// their indent. A key is one byte of input, and the line end right after it
// (LF or CR LF) goes with it, so a script holds one answer a line. Answers
// read from a pipe are echoed, so a transcript shows them after their
// questions. Input is lines no longer than a data file's: a longer one, or
// a NUL byte from a pipe, ends the reading as at the end of input, and
// inputProblem() says why.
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
    std::string inputProblem() const override { return inputProblem_; }
    CalendarDate systemDate() override;

    void flush();

private:
    // The next byte of the input, or a negative InputBytes value; also
    // negative, with inputProblem_ set, where the input is no answers.
    int nextByte(int timeoutMs = -1);
    void putBack();
    void skipLineEndAfterKey();
    void leaveKeyMode();

    InputBytes input_;
    bool inputIsTerminal_;
    int outputFd_;
    bool echoAnswers_;
    bool soundTone_;
    int column_ = 1;
    bool skipLineEnd_ = false;
    int lineEndWaitMs_ = -1;      // how long a key's line end may take to come
    int line_ = 1;                // the line of the input being read
    std::size_t lineBytes_ = 0;   // of that line, so far
    std::string inputProblem_;
    bool keyMode_ = false;  // a terminal's own settings put aside for the key waits
    termios own_{};
    termios keyModeSettings_{};
    std::string pending_;
    int outputError_ = 0;
};

}  // namespace zorcast
