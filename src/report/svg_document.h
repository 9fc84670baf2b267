#pragma once

#include <string>
#include <string_view>

namespace zorcast {

// What every SVG document of zorcast begins with: the XML declaration, the
// root element of the size given (its numbers as written) with its own
// attributes (fonts), xlink where the document uses <use>, and a background
// over the whole picture.
struct SvgPage {
    std::string width;
    std::string height;
    std::string_view attributes;  // more attributes of the root: font-family="sans-serif"
    std::string_view background;  // the fill of the background
    bool links = false;           // the document uses xlink:href
};

std::string svgDocumentHead(const SvgPage& page);

// What ends every SVG document.
inline constexpr std::string_view svgDocumentTail = "</svg>\n";

}  // namespace zorcast
