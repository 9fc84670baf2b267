#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// G at the menu: opens the path list and starts reading it. A list that
// cannot be read is reported and the menu returns.
ControlState startGeneralReport(Console& console, ForecastState& state);

// The next destination of the list, from the home station, or the menu at
// the end of the list.
ControlState nextPathRecord(Console& console, ForecastState& state);

// After a destination's report was written for the output device: sends the
// reports held so far once they fill a batch.
ControlState afterGeneralReportPage(Console& console, ForecastState& state);

}  // namespace zorcast
