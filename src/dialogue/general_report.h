#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// G at the menu: opens the path list and starts walking it. A list that
// cannot be read is reported and the menu returns.
ControlState startGeneralReport(Console& console, ForecastState& state);

// NextPathRecord: the forecast of the next destination of the list, from
// the home station, or the menu at the end of the list.
ControlState nextPathRecord(Console& console, ForecastState& state);

// ListPathForecast: the destination's summary and table, without a key
// wait, the colours back to 7 on 0 afterwards.
ControlState showListForecast(Console& console, ForecastState& state);

// ListDeviceReport: the destination's report for the output device; the
// reports held so far are sent once they fill a batch.
ControlState sendListReport(Console& console, ForecastState& state);

}  // namespace zorcast
