#pragma once

#include "console/console.h"

namespace zorcast {

// Writes one message that tells the operator what went wrong and what to
// do, then waits for a key so that it can be read before the screen
// changes. False at end of input.
bool showNoticeAndWait(Console& console, Message notice);

}  // namespace zorcast
