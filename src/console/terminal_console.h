#pragma once

#include "console/console.h"
#include "console/line_editor.h"
#include "io/input_bytes.h"

#include <chrono>
#include <string>
#include <termios.h>

namespace zorcast {

// A real terminal: ECMA-48 escape sequences out, termios in. The terminal's
// own settings are saved once and given back by restore(), which is safe to
// call more than once and on a terminal that has gone away. The program
// reads the keyboard a key at a time and edits answers itself: Left, Right,
// Home, End, Backspace and Delete move and change the answer, Up and Down
// bring back the answers typed before.
class TerminalConsole final : public Console {
public:
    struct Options {
        bool colour = true;             // false when NO_COLOR is set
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
    void writeMessage(const Message& message) override;
    void showStatusLine(int row, std::string_view text) override;
    bool warnAboutSize() override;
    std::optional<std::string> readLine() override;
    std::optional<int> readKey() override;
    void tone() override;
    int flushOutput() override;
    int outputError() const override { return outputError_; }
    CalendarDate systemDate() override;

    // Gives the terminal back as it was found: settings, colours, cursor,
    // the bell, and the shell's prompt on a line of its own.
    void restore();

private:
    // What a key of the keyboard asks of the answer being typed.
    enum class EditKey { Character, Enter, Backspace, Delete, Left, Right, Home, End, Up, Down, Kill, EndOfInput, Other };

    void emit(std::string_view bytes);
    void flush();
    void useKeyMode();
    int readEscapeSequence(std::string& sequence);
    EditKey readEditKey(std::string& character, bool& ended);
    void skipLineEndAfterCommandKey();
    void redrawScreen();
    void redrawAnswer();
    void placeCursor(std::size_t characterIndex);
    void advanceColumn(std::string_view text);

    InputBytes input_;
    int outputFd_;
    Options options_;
    std::string pending_;
    std::string screen_;  // what was sent since the last clear, to draw the screen again after Ctrl-Z
    std::string pen_;     // the colour sequences in force
    std::string sizeWarning_;
    termios saved_{};
    termios current_{};  // the settings the program has put in force
    bool haveSaved_ = false;
    bool restored_ = false;
    int outputError_ = 0;
    // The cursor's column, 1-80, or 81 when a character stands in column 80
    // and the cursor waits there to go on to the next row.
    int column_ = 1;
    LineEditor editor_;
    int answerStartColumn_ = 1;        // where the answer being typed begins
    std::size_t shownCursor_ = 0;      // where the cursor stands in it, in characters
    bool skipLineEnd_ = false;         // a command key was the last thing read
    std::chrono::steady_clock::time_point commandKeyTime_;
};

}  // namespace zorcast
