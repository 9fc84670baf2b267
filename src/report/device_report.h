#pragma once

#include "dialogue/forecast_state.h"

#include <string>

namespace zorcast {

// The one-page report of the current forecast: ten line feeds, the summary,
// the heading, the 24 hours one per line, the legend and a form feed. Every
// line ends with CR LF.
std::string deviceReportText(const ForecastState& state);

// Appends the report to what the output device is to be sent; the caller
// flushes it and looks at the outcome.
void writeDeviceReport(OutputDevice& device, const ForecastState& state);

}  // namespace zorcast
