#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// Closes the output device and leaves the screen as it is, in white on black.
void endProgram(Console& console, ForecastState& state);

}  // namespace zorcast
