#pragma once

#include "text/colour.h"

namespace zorcast {

// The ECMA-48 colour parameters of a colour of the PC palette. The PC
// palette orders its first eight colours blue-green-red by bit; ANSI orders
// them red-green-blue.
inline int foregroundSgr(Colour colour) {
    constexpr int ansiHueOfPcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int pcColour = static_cast<int>(colour);
    const int hue = ansiHueOfPcColour[pcColour & 7];
    return (pcColour & 8) ? 90 + hue : 30 + hue;
}

inline int backgroundSgr(Colour colour) { return foregroundSgr(colour) + 10; }

}  // namespace zorcast
