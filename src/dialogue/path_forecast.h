#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// The whole forecast of the current path: the home station for an empty
// FROM name, geometry, sunspot number, quality, summary, hourly table and
// the table on the screen.
void runPathForecast(Console& console, ForecastState& state);

}  // namespace zorcast
