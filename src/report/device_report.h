#pragma once

#include "io/output_device.h"
#include "propagation/forecast.h"
#include "report/forecast_texts.h"

#include <string>
#include <string_view>

namespace zorcast {

// The one-page report of a forecast: ten line feeds, the summary,
// the heading, the 24 hours one per line, the legend and a form feed. Every
// line ends with CR LF.
std::string deviceReportText(const Forecast& forecast);

// Whether a file that begins with these bytes holds such reports: it opens
// as a report does, with its line feeds and the path line of its summary,
// or it holds pages for a printer already, the first ended by a form feed.
bool beginsDeviceReport(std::string_view head);

// Appends the report to what the output device is to be sent; the caller
// flushes it and looks at the outcome.
void writeDeviceReport(OutputDevice& device, const Forecast& forecast);
// The same with the forecast's texts made already.
void writeDeviceReport(OutputDevice& device, const Forecast& forecast, const ForecastTexts& texts);

}  // namespace zorcast
