#pragma once

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace zorcast {

// A text as it may stand in an SVG document: printable, valid UTF-8, and
// the characters that XML gives a meaning escaped.
std::string svgText(std::string_view text);

// At most how wide the text is drawn in a sans-serif font (DejaVu Sans, as
// librsvg and browsers on Debian choose it) of the size given, in the same
// units: wide enough for the capitals, digits and signs the pictures use.
double svgTextWidth(std::string_view text, double fontSize, bool bold = false);

// A coordinate or length of a drawing, to a tenth: "12.5".
std::string svgNumber(double value);
void appendSvgNumber(std::string& out, double value);

// The same written at a place with room for at most so many bytes; returns
// where it ends.
inline std::size_t mostSvgNumberBytes(double value) { return std::fabs(value) < 1e9 ? 16 : 320; }
char* writeSvgNumber(char* at, double value);

// A piece of a drawing's text: a coordinate or length, written as svgNumber
// writes it, or a whole number.
struct SvgCoordinate {
    double value;
};
struct SvgWhole {
    long value;
};

namespace svg_pieces {

inline std::size_t mostBytes(std::string_view text) { return text.size(); }
template <std::size_t length>
constexpr std::size_t mostBytes(const char (&)[length]) {
    return length - 1;
}
inline std::size_t mostBytes(SvgCoordinate number) { return mostSvgNumberBytes(number.value); }
inline std::size_t mostBytes(SvgWhole) { return 20; }

inline char* write(char* at, std::string_view text) {
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    return at + text.size();
}
template <std::size_t length>
char* write(char* at, const char (&literal)[length]) {
    std::memcpy(at, literal, length - 1);
    return at + length - 1;
}
inline char* write(char* at, SvgCoordinate number) { return writeSvgNumber(at, number.value); }
char* write(char* at, SvgWhole number);

}  // namespace svg_pieces

// Appends the pieces in turn, texts as they stand: a drawing's elements
// written in place, in one step, rather than through texts of their own.
template <typename... Pieces>
void appendSvg(std::string& out, const Pieces&... pieces) {
    const std::size_t start = out.size();
    out.resize(start + (svg_pieces::mostBytes(pieces) + ...));
    char* at = out.data() + start;
    ((at = svg_pieces::write(at, pieces)), ...);
    out.resize(static_cast<std::size_t>(at - out.data()));
}

}  // namespace zorcast
