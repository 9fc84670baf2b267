#pragma once

#include "cli/batch_output.h"
#include "cli/command_line.h"
#include "cli/failure.h"
#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <optional>

namespace zorcast {

// The map's format: as asked for, else a terminal map on a terminal and svg
// anywhere else.
MapFormat mapFormatOf(const CommandLine& line, int outputFd);

// zorcast map: the coverage map from --from (default the home station) in
// the format, into the output.
std::optional<Failure> runMap(const CommandLine& line, const HomeStation& home, const ForecastParameters& parameters,
                              MapFormat format, BatchOutput& output);

}  // namespace zorcast
