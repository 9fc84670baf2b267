#pragma once

#include "propagation/radio_path.h"

namespace zorcast {

// halfPi - arctan(x / (sqrt(1 - x^2) + 0.000001)) for x in [-1, 1], in
// radians. The small guard keeps the division defined at +-1, so that
// guardedArcCos(1) is about 0.0000046 and guardedArcCos(-1) a little over pi.
double guardedArcCos(double x);

// From the two ends in degrees, fills centralAngle (radians), azimuth (whole
// degrees true, 0-359), distance (whole statute miles) and the FROM end in
// radians for the hourly model.
void computePathGeometry(RadioPath& path);

}  // namespace zorcast
