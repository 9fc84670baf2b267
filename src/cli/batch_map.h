#pragma once

#include "cli/command_line.h"
#include "cli/failure.h"
#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <optional>

namespace zorcast {

// zorcast map: the coverage map from --from (default the home station) in
// the format asked for, on standard output or into the --output file, which
// appears under its name only once it is whole.
std::optional<Failure> runMap(const CommandLine& line, const HomeStation& home, const ForecastParameters& parameters,
                              int outputFd);

}  // namespace zorcast
