#include "console/line_editor.h"

#include "data/field_reader.h"

namespace zorcast {
namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (!isContinuation(c)) ++count;
    }
    return count;
}

}  // namespace

void LineEditor::start() {
    text_.clear();
    cursor_ = 0;
    browsing_ = history_.size();
    fresh_.clear();
}

bool LineEditor::insert(std::string_view character) {
    if (text_.size() + character.size() > FieldReader::longestLine) return false;
    text_.insert(cursor_, character);
    cursor_ += character.size();
    return true;
}

void LineEditor::deleteBefore() {
    if (cursor_ == 0) return;
    const std::size_t end = cursor_;
    left();
    text_.erase(cursor_, end - cursor_);
}

void LineEditor::deleteAt() {
    if (cursor_ == text_.size()) return;
    std::size_t end = cursor_ + 1;
    while (end < text_.size() && isContinuation(text_[end])) ++end;
    text_.erase(cursor_, end - cursor_);
}

void LineEditor::left() {
    if (cursor_ == 0) return;
    --cursor_;
    while (cursor_ > 0 && isContinuation(text_[cursor_])) --cursor_;
}

void LineEditor::right() {
    if (cursor_ == text_.size()) return;
    ++cursor_;
    while (cursor_ < text_.size() && isContinuation(text_[cursor_])) ++cursor_;
}

void LineEditor::home() { cursor_ = 0; }

void LineEditor::end() { cursor_ = text_.size(); }

void LineEditor::killLine() {
    text_.clear();
    cursor_ = 0;
}

void LineEditor::previous() {
    if (browsing_ == 0) return;
    if (browsing_ == history_.size()) fresh_ = text_;
    --browsing_;
    text_ = history_[browsing_];
    cursor_ = text_.size();
}

void LineEditor::next() {
    if (browsing_ == history_.size()) return;
    ++browsing_;
    text_ = browsing_ == history_.size() ? fresh_ : history_[browsing_];
    cursor_ = text_.size();
}

std::string LineEditor::finish() {
    if (!text_.empty() && (history_.empty() || history_.back() != text_)) history_.push_back(text_);
    std::string line = text_;
    start();
    return line;
}

std::size_t LineEditor::cursorCharacters() const { return characters(std::string_view(text_).substr(0, cursor_)); }

std::size_t LineEditor::lengthCharacters() const { return characters(text_); }

}  // namespace zorcast
