#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// The quick forecast's two questions: direction 0-360 degrees and distance
// of 0 miles or more, kept exactly as typed. False at end of input.
bool askQuickPath(Console& console, RadioPath& path);

// Sunspot number, the two questions, the quality and the summary; the
// report mode goes back to a single path. False at end of input.
bool runQuickForecast(Console& console, ForecastState& state);

}  // namespace zorcast
