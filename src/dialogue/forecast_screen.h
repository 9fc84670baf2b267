#pragma once

#include "console/console.h"
#include "propagation/forecast.h"
#include "report/forecast_texts.h"
#include "report/path_summary.h"
#include "report/screen_table.h"

#include <array>
#include <string>

namespace zorcast {

// The summary on a cleared screen, placed and coloured as summaryScreen says.
void showPathSummary(Console& console, const Forecast& forecast, SummaryLayout layout = SummaryLayout::Path);
// The same with the lines made already.
void showPathSummary(Console& console, const std::array<std::string, 6>& lines, SummaryLayout layout);

// The screen table below the summary, after one empty row. No line end
// follows the last row.
void showFrequencyTable(Console& console, const Forecast& forecast);
// The same with the hours' fields made already.
void showFrequencyTable(Console& console, const Forecast& forecast, const TableFields& fields);

}  // namespace zorcast
