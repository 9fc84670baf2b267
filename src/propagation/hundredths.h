#pragma once

#include "propagation/double_math.h"

namespace zorcast {

// A value kept with two decimals: floor(x * 100) / 100, worked in double and
// stored in 32 bits. Not to be confused with the truncation of the whole
// azimuth and distance or the floor of the quality percentage.
inline float floorToHundredths(double value) { return static_cast<float>(dp::floor(value * 100) / 100); }

}  // namespace zorcast
