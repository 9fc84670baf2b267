#pragma once

#include <string>
#include <string_view>

namespace zorcast {

// A text as it may stand in an SVG document: printable, valid UTF-8, and
// the characters that XML gives a meaning escaped.
std::string svgText(std::string_view text);

// A coordinate or length of a drawing, to a tenth: "12.5".
std::string svgNumber(double value);

}  // namespace zorcast
