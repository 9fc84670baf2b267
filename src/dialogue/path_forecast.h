#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// Everything computed for the current path: the home station for an empty
// FROM name, geometry, sunspot number, quality and the hourly table.
void computePathForecast(ForecastState& state);

// The whole forecast of the current path, then its summary and table on the screen.
void runPathForecast(Console& console, ForecastState& state);

}  // namespace zorcast
