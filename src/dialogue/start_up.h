#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

#include <string>

namespace zorcast {

inline constexpr const char* defaultOutputDevice = "PRN";

// Clears the screen, reads the home station and opens the output device.
// Returns an empty text when the program can go on, otherwise the one
// sentence that tells the operator what is missing and where.
std::string startUp(Console& console, ForecastState& state);

}  // namespace zorcast
