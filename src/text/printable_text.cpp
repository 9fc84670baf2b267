/*
 * Replaces control characters one byte for one, so the length of a text does not change. Quoting
 * and shortening both go through appendPrintable; trimmed does not, and leaves control characters
 * inside the text as they are.
 */
#include "text/printable_text.h"

namespace zorcast {

std::string printableText(std::string_view text) {
    std::string shown;
    appendPrintable(shown, text);
    return shown;
}

void appendPrintable(std::string& out, std::string_view text) {
    // Scanning starts here, so what out already held keeps its line ends.
    const std::size_t start = out.size();
    out += text;
    for (std::size_t i = start; i < out.size(); ++i) {
        // As a signed char, a byte of 128 or more would be negative, count as below 32 and spoil
        // UTF-8 text.
        const auto code = static_cast<unsigned char>(out[i]);
        if (code < 32 || code == 127) out[i] = '?';
    }
}

std::string excerpt(std::string_view text) {
    // Counted in bytes: a two-byte character at offsets 39 and 40 moves the cut back to 39.
    constexpr std::size_t longestExcerpt = 40;
    if (text.size() <= longestExcerpt) return printableText(text);
    // Cut at the start of a character, not inside a UTF-8 sequence.
    std::size_t cut = longestExcerpt;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return printableText(text.substr(0, cut)) + "...";
}

namespace {

std::string betweenQuotes(const std::string& text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

}  // namespace

std::string quotedName(std::string_view text) { return betweenQuotes(printableText(text)); }

std::string quotedExcerpt(std::string_view text) { return betweenQuotes(excerpt(text)); }

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace zorcast
