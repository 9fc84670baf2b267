#pragma once

#include "propagation/path_ends.h"

#include <vector>

namespace zorcast {

// Points along the great circle from one end to the other (degrees,
// longitude west positive), from FROM: the short way, or the long way, the
// rest of the circle, a point about every degree of arc.
std::vector<GeoPoint> shortPathPoints(const NamedPlace& from, const NamedPlace& to);
std::vector<GeoPoint> longPathPoints(const NamedPlace& from, const NamedPlace& to);

}  // namespace zorcast
