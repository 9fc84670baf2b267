#pragma once

#include "propagation/path_ends.h"

namespace zorcast {

// The great circle between the two ends of a path.
struct PathGeometry {
    float centralAngleRad = 0;  // the angle the path subtends at the earth's centre
    float azimuthDeg = 0;       // whole degrees true, 0-359, from the FROM end
    float distanceMiles = 0;    // whole statute miles
};

// halfPi - arctan(x / (sqrt(1 - x^2) + 0.000001)) for x in [-1, 1], in
// radians. The small guard keeps the division defined at +-1, so that
// guardedArcCos(1) is about 0.0000046 and guardedArcCos(-1) a little over pi.
double guardedArcCos(double x);

// The geometry of the path between the two ends (degrees, north and west positive).
PathGeometry computePathGeometry(const PathEnds& ends);

}  // namespace zorcast
