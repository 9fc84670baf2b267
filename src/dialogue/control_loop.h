#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"

namespace zorcast {

// Runs the dialogue from the parameter questions until the program ends.
void runControlLoop(Console& console, ForecastState& state);

// The whole program on a console: start-up, then the dialogue. Returns the
// exit status: 0 for a normal end or end of input, 1 when start-up could not
// go on, the screen could not be written or the input stopped being answers
// (an endless line, a NUL byte; the reason is left in startUpProblem),
// 128 + the signal number when a signal ended it (SIGPIPE when the screen's
// reader stopped reading).
int runProgram(Console& console, ForecastState& state, std::string& startUpProblem);

}  // namespace zorcast
