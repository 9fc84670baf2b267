#pragma once

#include "console/console.h"
#include "io/input_bytes.h"

#include <string>
#include <termios.h>

namespace zorcast {

// A real terminal: ECMA-48 escape sequences out, termios in. The terminal's
// own settings are saved once and given back by restore(), which is safe to
// call more than once and on a terminal that has gone away.
class TerminalConsole final : public Console {
public:
    struct Options {
        bool colour = true;           // false when NO_COLOR is set
        bool linuxConsoleTone = false;  // TERM=linux: set the bell's pitch and length
    };

    TerminalConsole(int inputFd, int outputFd, Options options);
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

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
    CalendarDate systemDate() override;

    // Gives the terminal back as it was found: settings, colours, cursor.
    void restore();

private:
    void flush();
    void useLineMode();
    void useKeyMode();
    void skipRestOfMultiByteKey(int firstByte);

    InputBytes input_;
    int outputFd_;
    Options options_;
    std::string pending_;
    int outputError_ = 0;
    std::string sizeWarning_;
    termios saved_{};
    termios current_{};  // the settings the program has put in force
    bool haveSaved_ = false;
    bool restored_ = false;
};

}  // namespace zorcast
