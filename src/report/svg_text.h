#pragma once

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

// A piece of a drawing's text: a coordinate or length, written as svgNumber
// writes it, or a whole number.
struct SvgCoordinate {
    double value;
};
struct SvgWhole {
    long value;
};

// Appends the pieces in turn, texts as they stand: a drawing's elements
// written in place rather than through texts of their own.
inline void appendSvgPiece(std::string& out, std::string_view text) { out += text; }
inline void appendSvgPiece(std::string& out, SvgCoordinate number) { appendSvgNumber(out, number.value); }
void appendSvgPiece(std::string& out, SvgWhole number);
template <typename... Pieces>
void appendSvg(std::string& out, const Pieces&... pieces) {
    (appendSvgPiece(out, pieces), ...);
}

}  // namespace zorcast
