#pragma once

#include "maps/map_request.h"

namespace zorcast {

// The map for a terminal of 80 columns: for each hour 23 rows of map, two
// grid rows to a character (the upper half block in the upper one's
// colour on the lower one's), land in the bright colours and sea in the
// dark ones, the FROM end as "*", and a legend on the 24th row. Without
// colour each character shows its upper half as a letter: capitals on land,
// small letters at sea. False when the sink refused the text.
bool writeTerminalMap(const MapRequest& request, bool colour, const MapSink& sink);

}  // namespace zorcast
