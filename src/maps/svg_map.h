#pragma once

#include "maps/map_request.h"

#include <string>

namespace zorcast {

// The map as a self-contained SVG document: the grid in the colour scale,
// the land's outlines, for the azimuthal map rings every 2,500 statute
// miles and the compass points, the FROM end marked, a title with the
// date, the hour and the day's figures, and the legend with its unit. All
// 24 hours make one sheet of small maps. Only one hour's colour classes
// are worked out at a time.
bool writeSvgMap(const MapRequest& request, const MapSink& sink);

}  // namespace zorcast
