#pragma once

#include "cli/command_line.h"
#include "cli/failure.h"
#include "propagation/forecast.h"

#include <optional>
#include <string>

namespace zorcast {

// The text of one forecast in a format that is written a forecast at a
// time (report, csv, json); the first of a run carries the csv header and
// a json destination without its leading comma; a brief json destination
// leaves out its bands.
std::string formattedForecast(OutputFormat format, const Forecast& forecast, bool first, bool brief = false);

// The run ends here with 128 + the signal when a terminating signal has arrived.
std::optional<Failure> signalFailure();

}  // namespace zorcast
