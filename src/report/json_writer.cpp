#include "report/json_writer.h"

#include "text/number_text.h"
#include "text/utf8_text.h"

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

}  // namespace

std::string jsonString(std::string_view text) {
    std::string quoted;
    appendJsonString(quoted, text);
    return quoted;
}

JsonWriter JsonWriter::insideDocumentList(bool first) {
    JsonWriter writer;
    writer.open_.push_back({'}', Layout::LineAnItem, 0, 1});
    writer.open_.push_back({']', Layout::LineAnItem, 2, first ? 0 : 1});
    return writer;
}

void JsonWriter::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (open_.empty()) return;
    Open& container = open_.back();
    const bool later = container.items++ > 0;
    if (container.layout == Layout::OneLine && !container.breakNext) {
        if (later) text_.append(", ", 2);
        return;
    }
    if (later) text_ += ',';
    text_ += '\n';
    if (container.layout == Layout::OneLine) {
        text_.append(static_cast<std::size_t>(container.indent + 1), ' ');
        container.breakNext = false;
    } else {
        text_.append(static_cast<std::size_t>(container.indent + 2), ' ');
    }
}

void JsonWriter::open(char opening, char closing, Layout layout) {
    beforeValue();
    int indent = 0;
    if (!open_.empty()) {
        const Open& parent = open_.back();
        indent = parent.layout == Layout::OneLine ? parent.indent : parent.indent + 2;
    }
    text_ += opening;
    open_.push_back({closing, layout, indent});
}

void JsonWriter::close() {
    const Open container = open_.back();
    open_.pop_back();
    if (container.layout == Layout::LineAnItem) {
        text_ += '\n';
        text_.append(static_cast<std::size_t>(container.indent), ' ');
    }
    text_ += container.closing;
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
    text_ += '"';
    text_ += name;
    text_ += "\": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    beforeValue();
    appendJsonString(text_, text);
    return *this;
}

JsonWriter& JsonWriter::word(std::string_view text) {
    beforeValue();
    text_ += '"';
    text_ += text;
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::number(float value) {
    beforeValue();
    if (!appendDataNumber(text_, value)) text_ += "null";
    return *this;
}

JsonWriter& JsonWriter::whole(long value) {
    beforeValue();
    char digits[24];
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, static_cast<std::size_t>(end - digits));
    return *this;
}

JsonWriter& JsonWriter::wordList(std::span<const std::string_view> words) {
    beginArray();
    std::size_t bytes = 0;
    for (const std::string_view word : words) bytes += word.size() + 4;
    text_.reserve(text_.size() + bytes + 1);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text_.append(", ", 2);
        text_ += '"';
        text_ += words[i];
        text_ += '"';
    }
    if (!words.empty()) open_.back().items = static_cast<int>(words.size());
    return endArray();
}

JsonWriter& JsonWriter::wholeList(std::span<const std::optional<int>> values) {
    beginArray();
    // At most a sign, ten digits and the separator an item, written in place.
    const std::size_t start = text_.size();
    text_.resize(start + values.size() * 13);
    char* at = text_.data() + start;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            *at++ = ',';
            *at++ = ' ';
        }
        if (values[i]) {
            at = std::to_chars(at, at + 11, *values[i]).ptr;
        } else {
            std::memcpy(at, "null", 4);
            at += 4;
        }
    }
    text_.resize(static_cast<std::size_t>(at - text_.data()));
    if (!values.empty()) open_.back().items = static_cast<int>(values.size());
    return endArray();
}

JsonWriter& JsonWriter::boolean(bool value) {
    beforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    text_ += "null";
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
    std::string text = std::move(text_);
    text_.clear();
    return text;
}

}  // namespace zorcast
