#pragma once

#include <string>
#include <string_view>

namespace zorcast {

// Whether this zorcast can draw PNG pictures (it was built with librsvg).
bool canRenderPng();

// The PNG picture of an SVG document, drawn by librsvg at the document's
// own size. Empty, with the reason in problem, when it cannot be drawn.
std::string renderPng(std::string_view svg, std::string& problem);

}  // namespace zorcast
