#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

#include <array>
#include <string>

namespace zorcast {

// The six summary lines of a forecast, without their indent: path,
// coordinates, direction, parameters, activity and quality.
std::array<std::string, 6> pathSummaryLines(const ForecastState& state);

// The summary on a cleared screen in light red on black, from column 9 (a
// quick forecast shows its header at column 19 instead of lines 1 and 2).
void showPathSummary(Console& console, const ForecastState& state);

// Lines 1 to 6 for the output device, each after eight blanks and ended by CR LF.
void writePathSummary(std::string& report, const ForecastState& state);

}  // namespace zorcast
