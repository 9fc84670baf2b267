#include "console/plain_console.h"

#include "io/system_date.h"
#include "io/write_all.h"

#include <algorithm>
#include <cstring>

namespace zorcast {
namespace {

constexpr std::size_t flushThreshold = 64 * 1024;

}  // namespace

PlainConsole::PlainConsole(int inputFd, int outputFd, bool echoAnswers, bool soundTone)
    : input_(inputFd), outputFd_(outputFd), echoAnswers_(echoAnswers), soundTone_(soundTone) {}

PlainConsole::~PlainConsole() { flush(); }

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
    std::string line;
    int byte = input_.next();
    if (byte < 0) return std::nullopt;
    while (byte >= 0 && byte != '\n') {
        line += static_cast<char>(byte);
        byte = input_.next();
    }
    if (byte == InputBytes::interrupted) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (echoAnswers_) {
        write(line);
        endLine();
    } else {
        column_ = 1;
    }
    return line;
}

std::optional<int> PlainConsole::readKey() {
    flush();
    const int byte = input_.next();
    if (byte < 0) return std::nullopt;
    return byte;
}

void PlainConsole::tone() {
    if (soundTone_) pending_ += '\a';
    flush();
}

CalendarDate PlainConsole::systemDate() { return localSystemDate(); }

}  // namespace zorcast
