#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorcast {

// The answer being typed at a question, with its cursor, and the answers
// typed before in this run for Up and Down to bring back. The text is bytes
// as typed; the cursor moves by whole UTF-8 characters.
class LineEditor {
public:
    // A fresh, empty answer; the history is kept.
    void start();
    // Puts one character (one to four bytes) in at the cursor; false, and
    // the answer as it was, when that would make it longer than a line of a
    // data file (FieldReader::longestLine bytes).
    bool insert(std::string_view character);
    void deleteBefore();  // Backspace
    void deleteAt();      // Delete
    void left();
    void right();
    void home();
    void end();
    void killLine();
    // The answer typed before the one shown (Up), or after it (Down).
    void previous();
    void next();
    // The answer as it stands; a non-empty one is kept for Up and Down.
    std::string finish();

    const std::string& text() const { return text_; }
    // Where the cursor stands, in characters from the start.
    std::size_t cursorCharacters() const;
    std::size_t lengthCharacters() const;

private:
    std::string text_;
    std::size_t cursor_ = 0;  // a byte offset at the start of a character
    std::vector<std::string> history_;
    std::size_t browsing_ = 0;  // the history entry shown; history_.size() for the fresh answer
    std::string fresh_;         // what was typed before Up was pressed
};

}  // namespace zorcast
