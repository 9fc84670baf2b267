#pragma once

#include "io/output_device.h"
#include "propagation/forecast.h"
#include "report/forecast_texts.h"

#include <string>

namespace zorcast {

// The one-page report of a forecast: ten line feeds, the summary,
// the heading, the 24 hours one per line, the legend and a form feed. Every
// line ends with CR LF.
std::string deviceReportText(const Forecast& forecast);

// Appends the report to what the output device is to be sent; the caller
// flushes it and looks at the outcome.
void writeDeviceReport(OutputDevice& device, const Forecast& forecast);
// The same with the forecast's texts made already.
void writeDeviceReport(OutputDevice& device, const Forecast& forecast, const ForecastTexts& texts);

}  // namespace zorcast
