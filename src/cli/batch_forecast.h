#pragma once

#include "cli/batch_output.h"
#include "cli/command_line.h"
#include "cli/failure.h"
#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <optional>

namespace zorcast {

// zorcast forecast: the one path of --from (default the home station) and
// --to, in the format asked for.
std::optional<Failure> runForecast(const CommandLine& line, const HomeStation& home,
                                   const ForecastParameters& parameters, BatchOutput& output);

}  // namespace zorcast
