#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zorcast {

// The land of the world at 1:110m (Natural Earth, public domain), built into
// the program: rings of points in hundredths of a degree, longitude east
// positive as the source gives it. Ring k runs from point
// landRingStartData[k] up to landRingStartData[k + 1].
extern const std::int16_t landPointData[];
extern const std::uint32_t landRingStartData[];
extern const std::size_t landRingCount;

// One ring's coordinates, two a point: longitude east positive, then
// latitude, in hundredths of a degree.
std::span<const std::int16_t> landRing(std::size_t ring);

// Whether a place (degrees, longitude west positive as the program counts
// it) lies on land: inside an odd number of rings.
bool isLand(double latitude, double westLongitude);

}  // namespace zorcast
