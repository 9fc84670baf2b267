#pragma once

#include "console/console.h"
#include "dialogue/home_station.h"
#include "propagation/radio_path.h"

namespace zorcast {

// Asks the TO name and the coordinates of the ends (the FROM end's only when
// a FROM name was given). False at end of input.
bool enterPath(Console& console, RadioPath& path);

// An empty FROM name stands for the home station, by name and coordinates.
void applyHomeDefault(const HomeStation& home, RadioPath& path);

}  // namespace zorcast
