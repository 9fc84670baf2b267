#include "console/terminal_console.h"

#include "io/signal_watch.h"
#include "io/system_date.h"
#include "io/write_all.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace zorcast {
namespace {

constexpr int screenColumns = 80;
constexpr int screenRows = 25;
// How long the rest of a cursor or function key's sequence may take to arrive.
constexpr int keySequenceGapMs = 30;
constexpr std::size_t flushThreshold = 64 * 1024;

// The PC palette orders its first eight colours blue-green-red by bit; ANSI
// orders them red-green-blue.
constexpr int ansiHueOfPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int foregroundSgr(Colour colour) {
    const int pcColour = static_cast<int>(colour);
    const int hue = ansiHueOfPcColour[pcColour & 7];
    return (pcColour & 8) ? 90 + hue : 30 + hue;
}

int backgroundSgr(Colour colour) {
    const int pcColour = static_cast<int>(colour);
    const int hue = ansiHueOfPcColour[pcColour & 7];
    return (pcColour & 8) ? 100 + hue : 40 + hue;
}

}  // namespace

TerminalConsole::TerminalConsole(int inputFd, int outputFd, Options options)
    : input_(inputFd), outputFd_(outputFd), options_(options) {
    haveSaved_ = ::tcgetattr(inputFd, &saved_) == 0;
    winsize size{};
    if (::ioctl(outputFd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
        (size.ws_col < screenColumns || size.ws_row < screenRows)) {
        sizeWarning_ = "WARNING: THIS TERMINAL HAS " + std::to_string(size.ws_col) + " COLUMNS AND " +
                       std::to_string(size.ws_row) +
                       " ROWS; ENLARGE IT TO AT LEAST 80 COLUMNS AND 25 ROWS TO SEE THE TABLES WHOLE.";
    }
    useLineMode();
    if (haveSaved_) watchTerminalForSuspend(inputFd, &saved_, &current_);
}

TerminalConsole::~TerminalConsole() { restore(); }

void TerminalConsole::clearScreen() {
    pending_ += "\x1b[2J\x1b[H";
    if (!sizeWarning_.empty()) {
        pending_ += sizeWarning_;
        pending_ += "\r\n";
        sizeWarning_.clear();
    }
}

void TerminalConsole::moveTo(int row, int column) {
    pending_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

void TerminalConsole::moveToColumn(int column) { pending_ += "\x1b[" + std::to_string(column) + "G"; }

void TerminalConsole::setColours(Colour foreground, Colour background) {
    if (!options_.colour) return;
    pending_ += "\x1b[" + std::to_string(foregroundSgr(foreground)) + ";" +
                std::to_string(backgroundSgr(background)) + "m";
}

void TerminalConsole::setForeground(Colour foreground) {
    if (!options_.colour) return;
    pending_ += "\x1b[" + std::to_string(foregroundSgr(foreground)) + "m";
}

void TerminalConsole::write(std::string_view text) {
    for (char c : text) {
        // The terminal's output processing may be off in key mode, so a line
        // feed inside a text is sent as a full line end.
        if (c == '\n') pending_ += '\r';
        pending_ += c;
    }
}

void TerminalConsole::endLine() {
    pending_ += "\r\n";
    // A long run without questions, such as a general report, must not pile up.
    if (pending_.size() >= flushThreshold) flush();
}

void TerminalConsole::flush() {
    int error = 0;  // a terminal that has gone away takes nothing more
    if (writeAll(outputFd_, pending_, error) != pending_.size() && outputError_ == 0) outputError_ = error;
    pending_.clear();
}

int TerminalConsole::flushOutput() {
    flush();
    return outputError_;
}

void TerminalConsole::useLineMode() {
    if (!haveSaved_) return;
    termios lineMode = saved_;
    lineMode.c_lflag |= ICANON | ECHO | ECHOE | ISIG;
    lineMode.c_iflag |= ICRNL;
    lineMode.c_oflag |= OPOST;
    current_ = lineMode;
    ::tcsetattr(input_.fd(), TCSANOW, &current_);
}

void TerminalConsole::useKeyMode() {
    if (!haveSaved_) return;
    termios keyMode = saved_;
    keyMode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    keyMode.c_lflag |= ISIG;
    keyMode.c_cc[VMIN] = 1;
    keyMode.c_cc[VTIME] = 0;
    current_ = keyMode;
    ::tcsetattr(input_.fd(), TCSANOW, &current_);
}

std::optional<std::string> TerminalConsole::readLine() {
    flush();
    std::string line;
    for (;;) {
        const int byte = input_.next();
        if (byte == InputBytes::interrupted) return std::nullopt;
        if (byte < 0) {
            if (line.empty()) return std::nullopt;
            return line;  // Ctrl-D after some text hands that text over
        }
        if (byte == '\n') return line;
        line += static_cast<char>(byte);
    }
}

void TerminalConsole::skipRestOfMultiByteKey(int firstByte) {
    if (firstByte == 0x1b) {
        int byte = input_.next(keySequenceGapMs);
        if (byte != '[' && byte != 'O') return;
        // Parameter and intermediate bytes up to the final byte of the sequence.
        do {
            byte = input_.next(keySequenceGapMs);
        } while (byte >= 0x20 && byte < 0x40);
        return;
    }
    // A UTF-8 lead byte announces how many continuation bytes follow.
    const int continuationBytes = firstByte >= 0xf0 ? 3 : firstByte >= 0xe0 ? 2 : 1;
    for (int i = 0; i < continuationBytes; ++i) {
        if (input_.next(keySequenceGapMs) < 0) return;
    }
}

std::optional<int> TerminalConsole::readKey() {
    flush();
    useKeyMode();
    int byte = input_.next();
    if (byte == 0x1b || byte >= 0xc0) {
        skipRestOfMultiByteKey(byte);
        byte = multiByteKey;
    }
    useLineMode();
    // The end-of-file key ends the program at the key wait as it does at a question.
    if (byte < 0 || (haveSaved_ && byte == saved_.c_cc[VEOF])) return std::nullopt;
    return byte;
}

void TerminalConsole::tone() {
    if (options_.linuxConsoleTone) pending_ += "\x1b[10;500]\x1b[11;55]";
    pending_ += '\a';
    flush();
}

CalendarDate TerminalConsole::systemDate() { return localSystemDate(); }

void TerminalConsole::restore() {
    if (restored_) return;
    restored_ = true;
    pending_ += "\x1b[0m\x1b[?25h";
    flush();
    if (haveSaved_) {
        watchTerminalForSuspend(-1, nullptr, nullptr);
        ::tcsetattr(input_.fd(), TCSANOW, &saved_);
    }
}

}  // namespace zorcast
