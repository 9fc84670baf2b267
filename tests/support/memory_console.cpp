#include "support/memory_console.h"

namespace zorcast {

void MemoryConsole::clearScreen() {
    if (rowText(row_).find_first_not_of(' ') != std::string::npos) transcript_.push_back(rowText(row_));
    for (auto& line : screen_) line.fill(Cell{' ', foreground_, background_});
    row_ = 1;
    column_ = 1;
    wrapPending_ = false;
    ++clears_;
}

void MemoryConsole::moveTo(int row, int column) {
    row_ = row;
    column_ = column;
    wrapPending_ = false;
}

void MemoryConsole::moveToColumn(int column) {
    column_ = column;
    wrapPending_ = false;
}

void MemoryConsole::setColours(Colour foreground, Colour background) {
    foreground_ = foreground;
    background_ = background;
}

void MemoryConsole::setForeground(Colour foreground) { foreground_ = foreground; }

void MemoryConsole::newRow() {
    transcript_.push_back(rowText(row_));
    column_ = 1;
    wrapPending_ = false;
    if (row_ < rows) {
        ++row_;
        return;
    }
    for (int r = 0; r + 1 < rows; ++r) screen_[r] = screen_[r + 1];
    screen_[rows - 1].fill(Cell{' ', foreground_, background_});
}

void MemoryConsole::putCharacter(char c) {
    if (wrapPending_) newRow();
    screen_[row_ - 1][column_ - 1] = Cell{c, foreground_, background_};
    if (column_ == columns) {
        wrapPending_ = true;
    } else {
        ++column_;
    }
}

void MemoryConsole::write(std::string_view text) {
    for (char c : text) {
        if (c == '\n') {
            newRow();
        } else if (c == '\r') {
            column_ = 1;
            wrapPending_ = false;
        } else {
            putCharacter(c);
        }
    }
}

void MemoryConsole::endLine() { newRow(); }

std::optional<std::string> MemoryConsole::readLine() {
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    events_.push_back("line " + line);
    writeLine(line);  // the terminal echoes what is typed, and the Enter key
    return line;
}

std::optional<int> MemoryConsole::readKey() {
    if (keys_.empty()) return std::nullopt;
    const int key = keys_.front();
    keys_.pop_front();
    events_.push_back("key " + (key < 256 ? std::string(1, static_cast<char>(key)) : std::string("<multi>")));
    return key;
}

void MemoryConsole::tone() {
    events_.push_back("tone");
}

void MemoryConsole::typeLines(std::initializer_list<std::string> lines) {
    for (const auto& line : lines) lines_.push_back(line);
}

std::string MemoryConsole::rowText(int row) const {
    std::string text;
    for (const Cell& c : screen_[row - 1]) text += c.character;
    return text;
}

bool MemoryConsole::hasShown(std::string_view text) const {
    std::string shown;
    for (const std::string& row : transcript_) shown += row;
    for (int r = 1; r <= rows; ++r) shown += rowText(r);
    return shown.find(text) != std::string::npos;
}

std::string MemoryConsole::trimmedRow(int row) const {
    std::string text = rowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace zorcast
