#pragma once

#include "propagation/path_ends.h"

#include <optional>
#include <string_view>

namespace zorcast {

// A place written as people write it, with its hemispheres named by letters,
// so that no sign can be got wrong: "35.7N,139.7E", "35.7N 139.7E",
// "33.9S, 151.2E", "35°42'N 139°42'E" (degrees, minutes and seconds; a
// letter of either case), or with the letters before the numbers: "N51.5
// W0.1", "S33.9,E151.2". Latitude first (N or S), then longitude (E or W).
// The place in the program's own rule, north and west positive; nothing for
// any other text or a place off the globe.
std::optional<GeoPoint> parseLetteredCoordinates(std::string_view text);

}  // namespace zorcast
