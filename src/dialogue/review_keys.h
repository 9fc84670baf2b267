#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// The black on light magenta bar under the table, from column 8 to 80.
void showReviewPrompt(Console& console);

// A tone and one key: R the menu, L the device report, N new parameters,
// E or Q the end; any other key another tone. End of input ends the program.
ControlState waitReviewKey(Console& console);

// What the review keys come back to after L: a notice when the device
// refused the report, so the operator knows to try again.
void reportSinglePathFailure(Console& console, const ForecastState& state);

}  // namespace zorcast
