#include "report/json_writer.h"

#include "text/number_text.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace zorcast {

namespace {

// The bytes that stand in a JSON string as they are: printable ASCII but
// the quote and the backslash.
constexpr std::array<bool, 256> plainBytes = [] {
    std::array<bool, 256> plain{};
    for (int code = 0x20; code < 0x7f; ++code) plain[static_cast<std::size_t>(code)] = code != '"' && code != '\\';
    return plain;
}();

bool plainAscii(std::string_view text) {
    for (char c : text) {
        if (!plainBytes[static_cast<unsigned char>(c)]) return false;
    }
    return true;
}

// Appends the text as a JSON string; most texts (the program's own words,
// numbers, plain names) need neither mending nor escapes.
void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    if (plainAscii(text)) {
        out += text;
    } else {
        for (char c : validUtf8(text)) {
            const auto code = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (code < 0x20 || code == 0x7f) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

// A text that needs no escape between double quotes, written at the place;
// where it ends.
char* writeQuoted(char* at, std::string_view text) {
    *at++ = '"';
    std::memcpy(at, text.data(), text.size());
    at += text.size();
    *at++ = '"';
    return at;
}

}  // namespace

JsonWriter JsonWriter::insideDocumentList(bool first) {
    JsonWriter writer;
    writer.open_.reserve(8);  // a destination or a map's row nests no deeper
    writer.open_.push_back({'}', Layout::LineAnItem, 0, 1});
    writer.open_.push_back({']', Layout::LineAnItem, 2, first ? 0 : 1});
    return writer;
}

void JsonWriter::reserve(std::size_t bytes) {
    if (text_.size() < bytes) text_.resize(bytes);
}

void JsonWriter::grow(std::size_t bytes) { text_.resize(std::max(2 * text_.size(), length_ + bytes + 256)); }

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Open& container = open_.back();
    const bool later = container.items++ > 0;
    if (container.layout == Layout::OneLine && !container.breakNext) {
        if (later) put(", ");
        return;
    }
    int indent = container.indent + 2;
    if (container.layout == Layout::OneLine) {
        indent = container.indent + 1;
        container.breakNext = false;
    }
    char* at = room(static_cast<std::size_t>(indent) + 2);
    if (later) *at++ = ',';
    *at++ = '\n';
    std::memset(at, ' ', static_cast<std::size_t>(indent));
    wrote(at + indent);
}

void JsonWriter::open(char opening, char closing, Layout layout) {
    beforeValue();
    int indent = 0;
    if (!open_.empty()) {
        const Open& parent = open_.back();
        indent = parent.layout == Layout::OneLine ? parent.indent : parent.indent + 2;
    }
    put(std::string_view(&opening, 1));
    open_.push_back({closing, layout, indent});
}

void JsonWriter::close() {
    const Open container = open_.back();
    open_.pop_back();
    char* at = room(static_cast<std::size_t>(container.indent) + 2);
    if (container.layout == Layout::LineAnItem) {
        *at++ = '\n';
        std::memset(at, ' ', static_cast<std::size_t>(container.indent));
        at += container.indent;
    }
    *at++ = container.closing;
    wrote(at);
}

JsonWriter& JsonWriter::beginObject(Layout layout) {
    open('{', '}', layout);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close();
    return *this;
}

JsonWriter& JsonWriter::beginArray(Layout layout) {
    open('[', ']', layout);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    char* const at = writeQuoted(room(name.size() + 4), name);
    std::memcpy(at, ": ", 2);
    wrote(at + 2);
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    beforeValue();
    std::string quoted;
    appendJsonString(quoted, text);
    put(quoted);
    return *this;
}

JsonWriter& JsonWriter::word(std::string_view text) {
    beforeValue();
    wrote(writeQuoted(room(text.size() + 2), text));
    return *this;
}

JsonWriter& JsonWriter::number(float value) {
    beforeValue();
    char* const at = room(maximumNumberTextBytes);
    char* const end = writeDataNumber(at, value);
    if (end == at) {
        put("null");
    } else {
        wrote(end);
    }
    return *this;
}

JsonWriter& JsonWriter::whole(long value) {
    beforeValue();
    char* const at = room(24);
    wrote(std::to_chars(at, at + 24, value).ptr);
    return *this;
}

JsonWriter& JsonWriter::wordList(std::span<const std::string_view> words) {
    beginArray();
    std::size_t bytes = 0;
    for (const std::string_view word : words) bytes += word.size() + 4;
    char* at = room(bytes);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            std::memcpy(at, ", ", 2);
            at += 2;
        }
        at = writeQuoted(at, words[i]);
    }
    wrote(at);
    if (!words.empty()) open_.back().items = static_cast<int>(words.size());
    return endArray();
}

JsonWriter& JsonWriter::wholeList(std::span<const std::optional<int>> values) {
    beginArray();
    // At most a sign, ten digits and the separator an item.
    char* at = room(values.size() * 13);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            std::memcpy(at, ", ", 2);
            at += 2;
        }
        if (values[i]) {
            at = std::to_chars(at, at + 11, *values[i]).ptr;
        } else {
            std::memcpy(at, "null", 4);
            at += 4;
        }
    }
    wrote(at);
    if (!values.empty()) open_.back().items = static_cast<int>(values.size());
    return endArray();
}

JsonWriter& JsonWriter::boolean(bool value) {
    beforeValue();
    put(value ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    put("null");
    return *this;
}

JsonWriter& JsonWriter::lineBreak() {
    if (!open_.empty()) open_.back().breakNext = true;
    return *this;
}

JsonWriter& JsonWriter::itemsWrittenApart() {
    if (!open_.empty() && open_.back().items == 0) open_.back().items = 1;
    return *this;
}

std::string JsonWriter::take() {
    text_.resize(length_);
    std::string text = std::move(text_);
    text_.clear();
    length_ = 0;
    return text;
}

}  // namespace zorcast
