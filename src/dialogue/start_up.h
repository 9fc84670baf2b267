#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

#include <string>

namespace zorcast {

inline constexpr const char* defaultOutputDevice = "PRN";

// What is said when no home station is found anywhere, the current folder
// named: how to make one, on one screen. Neither the program's name in front
// nor the closing full stop, so that a caller can add its own words.
std::string noStationYet(const std::string& folder);

// Clears the screen, reads the home station and opens the output device.
// Returns an empty text when the program can go on, otherwise the one
// sentence that tells the operator what is missing and where.
std::string startUp(Console& console, ForecastState& state);

}  // namespace zorcast
