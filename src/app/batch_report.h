#pragma once

#include "app/batch_output.h"
#include "app/request.h"
#include "app/failure.h"
#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <optional>

namespace zorcast {

// zorcast report: every destination of the path list from the home
// station, in the format asked for.
std::optional<Failure> runReport(const Request& line, const HomeStation& home,
                                 const ForecastParameters& parameters, BatchOutput& output);

}  // namespace zorcast
