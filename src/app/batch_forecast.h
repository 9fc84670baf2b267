#pragma once

#include "app/batch_output.h"
#include "app/request.h"
#include "app/day_figures.h"
#include "app/failure.h"
#include "data/home_station.h"
#include "propagation/forecast.h"
#include "propagation/forecast_parameters.h"

#include <optional>

namespace zorcast {

// The one path of --from (default the home station) and --to on the day of
// the parameters, its places read and checked as zorcast forecast reads them.
std::optional<Failure> forecastOfPath(const Request& line, const HomeStation& home,
                                      const ForecastParameters& parameters, Forecast& forecast);

// The whole of zorcast forecast short of writing: the home station when the
// line needs it, the day's figures, the path.
std::optional<Failure> forecastOfRequest(const Request& line, Forecast& forecast);

// zorcast forecast: the forecast of the path in the format asked for.
std::optional<Failure> runForecast(const Request& line, const HomeStation& home, const ResolvedDay& day,
                                   BatchOutput& output);

}  // namespace zorcast
