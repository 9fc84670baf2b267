#pragma once

#include "console/console.h"
#include "data/home_station.h"
#include "propagation/path_ends.h"

namespace zorcast {

// Asks the TO name and the coordinates of the ends (the FROM end's only when
// a FROM name was given). False at end of input.
bool enterPath(Console& console, PathEnds& entry);

// The ends of the path to forecast: an empty FROM name stands for the home
// station, by name and coordinates.
PathEnds applyHomeDefault(const HomeStation& home, const PathEnds& entry);

}  // namespace zorcast
