#pragma once

#include "maps/map_request.h"

namespace zorcast {

// The character cells a terminal map fills.
struct TerminalArea {
    int columns = 80;
    int rows = 24;
};

// The least a terminal map needs, its legend whole on one row; and the most
// it draws, past which a frame shows no more than an svg and only costs
// time and memory (a frame's every cell is a forecast).
inline constexpr TerminalArea smallestTerminalMap{80, 24};
inline constexpr TerminalArea largestTerminalMap{500, 250};

// The map for a terminal: for each hour its rows of map, two grid rows to a
// character (the upper half block in the upper one's colour on the lower
// one's), land in the bright colours and sea in the dark ones (never black,
// the colour of night and of what lies outside the map), the FROM end
// as "*", a far end as "+", and a legend on the last row. Where the sun is
// below the horizon at the middle of the hour, a character shows its upper
// half as a medium shade of its colour on black. Without colour each
// character shows its upper half as a letter, capitals on land and small
// letters at sea, and at night as the letter's place in the alphabet
// (A or a as 1). The area is taken as at least the smallest and at most
// the largest. False when the sink refused the text.
bool writeTerminalMap(const MapRequest& request, bool colour, TerminalArea area, const MapSink& sink);

}  // namespace zorcast
