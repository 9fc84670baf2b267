#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

#include <optional>

namespace zorcast {

// The typed direction and distance of a quick forecast.
struct QuickPath {
    float azimuthDeg = 0;
    float distanceMiles = 0;
};

// The quick forecast's two questions: direction 0-360 degrees and distance
// 0-100,000 miles, kept exactly as typed. Nothing at end of input.
std::optional<QuickPath> askQuickPath(Console& console);

// QuickForecastRun: the two questions, the quality and the summary under the
// quick-forecast header. False at end of input.
bool runQuickForecast(Console& console, ForecastState& state);

}  // namespace zorcast
