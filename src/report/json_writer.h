#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorcast {

// A JSON text written value by value, for every document of zorcast: the
// forecasts, the general report, the map and the outlook. A container is
// laid out on one line (members or items after ", "), or a line an item
// (each on a line of its own, indented two more than the container's line,
// the closing bracket on a line of its own, or straight after the last item
// for a short list). The text is taken as it grows, so a long document goes
// out piece by piece.
class JsonWriter {
public:
    enum class Layout { OneLine, LineAnItem, LineAnItemClosedInline };

    JsonWriter() = default;
    // A writer that goes on inside the list of a document (an object of a
    // line a member whose last member is an array of a line an item), whose
    // earlier items another writer wrote: for the items of a long list made
    // apart (a destination, a row of a map) and for the document's end.
    static JsonWriter insideDocumentList(bool first);

    JsonWriter& beginObject(Layout layout = Layout::OneLine);
    JsonWriter& endObject();
    JsonWriter& beginArray(Layout layout = Layout::OneLine);
    JsonWriter& endArray();
    // The name of the next member: a constant of the program, written as it is.
    JsonWriter& key(std::string_view name);
    JsonWriter& string(std::string_view text);  // any text, made valid UTF-8 and escaped
    // A word of the program's own (a verdict, a band, a time of day): plain
    // ASCII that needs no escape, written as it stands.
    JsonWriter& word(std::string_view text);
    JsonWriter& number(float value);            // as the data formats write it; null when not finite
    JsonWriter& whole(long value);
    // A list on one line of the program's words, or of whole numbers with
    // null for none, written in one go.
    JsonWriter& wordList(std::span<const std::string_view> words);
    JsonWriter& wholeList(std::span<const std::optional<int>> values);
    JsonWriter& boolean(bool value);
    JsonWriter& null();
    // The next member of a container laid out on one line starts a line of
    // its own, one further in than the container's line.
    JsonWriter& lineBreak();
    // Items written by other writers stand in the array now open.
    JsonWriter& itemsWrittenApart();
    // Takes what has been written since the last take.
    std::string take();
    // Room for a text of about this many bytes, made once rather than grown.
    void reserve(std::size_t bytes);

private:
    struct Open {
        char closing;
        Layout layout;
        int indent;  // of the line the container stands on
        int items = 0;
        bool breakNext = false;
    };
    void beforeValue();
    void open(char opening, char closing, Layout layout);
    void close();
    // Room for so many bytes more after the text; where it starts. What is
    // written there counts once wrote() is told where it ends.
    char* room(std::size_t bytes) {
        if (text_.size() - length_ < bytes) grow(bytes);
        return text_.data() + length_;
    }
    void grow(std::size_t bytes);
    void wrote(const char* end) { length_ = static_cast<std::size_t>(end - text_.data()); }
    void put(std::string_view text) {
        char* const at = room(text.size());
        if (!text.empty()) std::memcpy(at, text.data(), text.size());
        length_ += text.size();
    }

    std::string text_;        // the text is its first length_ bytes, the rest room
    std::size_t length_ = 0;
    std::vector<Open> open_;
    bool afterKey_ = false;
};

}  // namespace zorcast
