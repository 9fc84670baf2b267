#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// The black on light magenta bar under the table, from column 8 to 80.
void showReviewPrompt(Console& console);

// A tone and one key: R the menu, L the device report, N new parameters,
// E or Q the end; any other key another tone. End of input ends the program.
ControlState waitReviewKey(Console& console);

// DeviceReport: L sends the forecast on the screen to the output device at
// once; a refusal is told on the screen. Back to the key wait either way.
ControlState sendReviewedReport(Console& console, ForecastState& state);

}  // namespace zorcast
