#pragma once

#include "cli/batch_output.h"
#include "cli/command_line.h"
#include "cli/failure.h"
#include "data/home_station.h"
#include "propagation/forecast.h"
#include "propagation/forecast_parameters.h"

#include <optional>

namespace zorcast {

// The one path of --from (default the home station) and --to on the day of
// the parameters, its places read and checked as zorcast forecast reads them.
std::optional<Failure> forecastOfPath(const CommandLine& line, const HomeStation& home,
                                      const ForecastParameters& parameters, Forecast& forecast);

// The whole of zorcast forecast short of writing: the home station when the
// line needs it, the day's figures, the path.
std::optional<Failure> forecastOfCommandLine(const CommandLine& line, Forecast& forecast);

// zorcast forecast: the forecast of the path in the format asked for.
std::optional<Failure> runForecast(const CommandLine& line, const HomeStation& home,
                                   const ForecastParameters& parameters, BatchOutput& output);

}  // namespace zorcast
