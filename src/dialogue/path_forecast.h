#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"
#include "report/forecast_texts.h"

namespace zorcast {

// PathForecast: the forecast of the path the operator typed (from the home
// station when no FROM name was given), then its summary and table.
void runPathForecast(Console& console, ForecastState& state);

// A forecast's summary and table on a cleared screen.
void showForecast(Console& console, const Forecast& forecast);
// The same with the forecast's texts made already.
void showForecast(Console& console, const Forecast& forecast, const ForecastTexts& texts);

}  // namespace zorcast
