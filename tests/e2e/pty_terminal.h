#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <termios.h>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace zorcast::testing {

// The built zorcast in a pseudo-terminal of 80x25 (or of a larger window
// given), its output rendered by libvterm. The test keeps the terminal's slave side open, so that the
// terminal settings can still be read after the program has ended.
class PtyTerminal {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    struct Cell {
        std::string text;
        int foreground = -1;  // PC palette number, -1 for the terminal's default
        int background = -1;
        bool reverse = false;
    };

    struct Options {
        std::vector<std::string> environment;  // NAME=value, added to the program's
        std::vector<std::string> arguments;    // the command line after the program's name
        int windowRows = rows;
        int windowColumns = columns;
        // Run as the unprivileged user "nobody" when the tests run as root,
        // so that file permissions hold for the program as for an operator.
        bool unprivileged = false;

        static Options asNobody() {
            Options o;
            o.unprivileged = true;
            return o;
        }
        static Options withEnvironment(std::vector<std::string> variables) {
            Options o;
            o.environment = std::move(variables);
            return o;
        }
        static Options withWindow(int windowRows, int windowColumns) {
            Options o;
            o.windowRows = windowRows;
            o.windowColumns = windowColumns;
            return o;
        }
    };

    PtyTerminal(const std::string& folder, Options options);
    explicit PtyTerminal(const std::string& folder) : PtyTerminal(folder, Options{}) {}
    ~PtyTerminal();
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    void type(const std::string& keys);
    // Reads output until the condition holds or the time is up; false on time-out.
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    bool waitForText(const std::string& text, std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    // Waits for the program to end; its exit status, 128 + the signal when
    // killed, or -1 when it is still running after the limit.
    int waitForExit(std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    void sendSignal(int signalNumber) const;
    // Reads whatever output arrives within the time given.
    void settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150));

    Cell cell(int row, int column) const;  // counted from 1
    std::string rowText(int row) const;
    bool screenHas(const std::string& text) const;
    // Whether the text stands on the screen as words wrapped at blanks: the
    // rows without their trailing blanks, joined by one blank.
    bool screenHasWords(const std::string& text) const;
    bool waitForWords(const std::string& text, std::chrono::milliseconds limit = std::chrono::milliseconds(5000));
    int bells() const { return bells_; }
    // Where the cursor stands, counted from 1.
    int cursorRow() const;
    int cursorColumn() const;
    bool cursorVisible() const { return cursorVisible_; }
    // The pen the terminal would write new text with: PC palette numbers, -1 default.
    int penForeground() const;
    int penBackground() const;
    const std::string& rawOutput() const { return raw_; }
    termios settings() const;
    // The terminal's settings before the program started.
    const termios& initialSettings() const { return initial_; }
    // Whether the program is stopped (by Ctrl-Z).
    bool isStopped() const;
    pid_t pid() const { return pid_; }

    // Called by the terminal emulator.
    void recordBell() { ++bells_; }
    void recordCursorVisible(bool visible) { cursorVisible_ = visible; }

private:
    void pump(int timeoutMs);

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    int exitStatus_ = -1;
    int screenRows_ = rows;
    int screenColumns_ = columns;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    int bells_ = 0;
    bool cursorVisible_ = true;
    std::string raw_;
    termios initial_{};
    std::string privateCopy_;  // the folder of a copy of the program that "nobody" may run
};

// The path of the program built with the tests.
std::string zorcastBinary();

}  // namespace zorcast::testing
