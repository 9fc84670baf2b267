#pragma once

#include "console/console.h"

#include <string_view>

namespace zorcast {

// Writes one line that tells the operator what went wrong and what to do,
// then waits for a key so that the line can be read before the screen
// changes. False at end of input.
bool showNoticeAndWait(Console& console, std::string_view notice);

}  // namespace zorcast
