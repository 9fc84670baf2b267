#pragma once

#include "console/console.h"
#include "propagation/forecast.h"
#include "report/forecast_texts.h"

namespace zorcast {

// The 24 hours as twelve rows of 80 columns below the summary: UTC hour r on
// the left, r + 12 on the right, under a light green on light blue header,
// rows in yellow. No line end follows the last row.
void showFrequencyTable(Console& console, const Forecast& forecast);
// The same with the hours' fields made already.
void showFrequencyTable(Console& console, const Forecast& forecast, const TableFields& fields);

}  // namespace zorcast
