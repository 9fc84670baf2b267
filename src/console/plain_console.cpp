#include "console/plain_console.h"

#include "data/field_reader.h"
#include "io/signal_watch.h"
#include "io/system_date.h"
#include "io/write_all.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace zorcast {
namespace {

constexpr std::size_t flushThreshold = 64 * 1024;

}  // namespace

PlainConsole::PlainConsole(int inputFd, int outputFd, bool echoAnswers, bool soundTone)
    : input_(inputFd),
      inputIsTerminal_(::isatty(inputFd) == 1),
      outputFd_(outputFd),
      echoAnswers_(echoAnswers),
      soundTone_(soundTone) {}

PlainConsole::~PlainConsole() {
    flush();
    leaveKeyMode();
}

int PlainConsole::nextByte(int timeoutMs) {
    if (!inputProblem_.empty()) return InputBytes::endOfInput;
    int byte = input_.next(timeoutMs);
    while (byte == InputBytes::resumed) byte = input_.next(timeoutMs);  // nothing to draw again
    if (byte < 0) return byte;
    if (byte == '\n') {
        ++line_;
        lineBytes_ = 0;
        return byte;
    }
    // Endless input without a line end, such as /dev/zero, ends here, in
    // bounded memory; the CR of a CR LF may follow a line of the longest length.
    ++lineBytes_;
    const bool crOfCrLf = lineBytes_ == FieldReader::longestLine + 1 && byte == '\r';
    if (lineBytes_ > FieldReader::longestLine && !crOfCrLf) {
        inputProblem_ = "the answers on standard input stop short: " + tooLongLine(line_) +
                        ", which no answer is; give one answer a line";
        return InputBytes::endOfInput;
    }
    // No one types a NUL: a file or program that sends them is sending no answers.
    if (byte == 0 && !inputIsTerminal_) {
        inputProblem_ = "the answers on standard input stop short: line " + std::to_string(line_) +
                        " holds a NUL byte, which no answer does; give the answers as text, one a line";
        return InputBytes::endOfInput;
    }
    return byte;
}

void PlainConsole::putBack() {
    input_.putBack();
    if (lineBytes_ > 0) --lineBytes_;
}

// A clear screen has nothing to show in a transcript, but what follows it
// starts on a line of its own.
void PlainConsole::clearScreen() {
    if (column_ != 1) endLine();
}

void PlainConsole::moveTo(int, int) {}

void PlainConsole::moveToColumn(int column) {
    if (column > column_) {
        pending_.append(static_cast<std::size_t>(column - column_), ' ');
        column_ = column;
    }
}

void PlainConsole::setColours(Colour, Colour) {}

void PlainConsole::setForeground(Colour) {}

void PlainConsole::write(std::string_view text) {
    pending_ += text;
    // The column counts from the last line break of the text, if it has one.
    const void* lastLineFeed = ::memrchr(text.data(), '\n', text.size());
    const void* lastReturn = ::memrchr(text.data(), '\r', text.size());
    const char* lastBreak = std::max(static_cast<const char*>(lastLineFeed), static_cast<const char*>(lastReturn));
    if (lastBreak == nullptr) {
        column_ += static_cast<int>(text.size());
    } else {
        column_ = 1 + static_cast<int>(text.data() + text.size() - lastBreak - 1);
    }
}

void PlainConsole::endLine() {
    pending_ += '\n';
    column_ = 1;
    // A long run without questions, such as a general report, must not pile up.
    if (pending_.size() >= flushThreshold) flush();
}

void PlainConsole::flush() {
    int error = 0;
    if (writeAll(outputFd_, pending_, error) != pending_.size() && outputError_ == 0) outputError_ = error;
    pending_.clear();
}

int PlainConsole::flushOutput() {
    flush();
    return outputError_;
}

std::optional<std::string> PlainConsole::readLine() {
    flush();
    leaveKeyMode();
    skipLineEndAfterKey();
    std::string line;
    int byte = nextByte();
    if (byte < 0) return std::nullopt;
    while (byte >= 0 && byte != '\n') {
        line += static_cast<char>(byte);
        byte = nextByte();
    }
    if (byte == InputBytes::interrupted || !inputProblem_.empty()) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (echoAnswers_) {
        write(line);
        endLine();
    } else {
        column_ = 1;
    }
    return line;
}

// On a terminal the key is taken alone and not echoed, as on a full
// terminal, and the terminal stays so until the next question (a key typed
// between two key waits is not echoed either); from a pipe a key is the
// next byte, and the line end after it goes with it.
std::optional<int> PlainConsole::readKey() {
    flush();
    skipLineEndAfterKey();
    if (!keyMode_ && ::tcgetattr(input_.fd(), &own_) == 0) {
        keyModeSettings_ = own_;
        keyModeSettings_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        keyModeSettings_.c_cc[VMIN] = 1;
        keyModeSettings_.c_cc[VTIME] = 0;
        keyMode_ = ::tcsetattr(input_.fd(), TCSANOW, &keyModeSettings_) == 0;
        if (keyMode_) watchTerminalForSuspend(input_.fd(), &own_, &keyModeSettings_);
    }
    const int byte = nextByte();
    // An Enter pressed after the key, as after every answer, is not the next
    // answer, nor is the end of the key's line in a script. A terminal's
    // Enter comes at once or not at all; a pipe's may come later.
    skipLineEnd_ = byte >= 0 && byte != '\n';
    lineEndWaitMs_ = keyMode_ ? 250 : -1;
    if (byte < 0 || (keyMode_ && byte == own_.c_cc[VEOF])) return std::nullopt;
    return byte;
}

void PlainConsole::leaveKeyMode() {
    if (!keyMode_) return;
    watchTerminalForSuspend(-1, nullptr, nullptr);
    ::tcsetattr(input_.fd(), TCSANOW, &own_);
    keyMode_ = false;
}

void PlainConsole::skipLineEndAfterKey() {
    if (!skipLineEnd_) return;
    skipLineEnd_ = false;
    int byte = nextByte(lineEndWaitMs_);
    if (byte == '\r') byte = nextByte(lineEndWaitMs_);  // of a CR LF
    if (byte >= 0 && byte != '\n') putBack();
}

void PlainConsole::tone() {
    if (soundTone_) pending_ += '\a';
    flush();
}

CalendarDate PlainConsole::systemDate() { return localSystemDate(); }

}  // namespace zorcast
