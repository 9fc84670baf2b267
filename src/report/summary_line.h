#pragma once

#include "dialogue/forecast_state.h"

#include <string>

namespace zorcast {

// One line for a destination: name, azimuth, distance, quality, and the
// UTC hours at which the FOT is highest with its value.
struct SummaryLine {
    int qualityPercent = 0;
    std::string text;
};

SummaryLine summaryLineFor(const ForecastState& state);

}  // namespace zorcast
