#pragma once

#include "app/batch_output.h"
#include "app/request.h"
#include "app/failure.h"
#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <optional>

namespace zorcast {

// The map's format: as asked for, else a terminal map on a terminal and svg
// anywhere else.
MapFormat mapFormatOf(const Request& line, int outputFd);

// zorcast map: the coverage map from --from (default the home station) in
// the format, into the output.
std::optional<Failure> runMap(const Request& line, const HomeStation& home, const ForecastParameters& parameters,
                              MapFormat format, BatchOutput& output);

}  // namespace zorcast
