#pragma once

#include <string_view>

namespace zorcast {

// The style sheet and the script of the pages, built into the program: the
// page loads nothing from anywhere else.
std::string_view pageStyleSheet();
std::string_view mapSliderScript();

}  // namespace zorcast
