#pragma once

#include "app/request.h"
#include "app/failure.h"
#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <optional>

namespace zorcast {

// The home station from the --qth file (ZOR_QTH.DAT by default). When the
// run can do without it (a forecast with --from), a file that is not there
// is no failure and the home station stays as it is.
std::optional<Failure> readHomeForRun(const Request& line, bool required, HomeStation& home);

// The day's figures from the options and the bulletin (options win), the
// condition prefix, the date (today when none is given) and what follows
// from it for the home station.
std::optional<Failure> fillParameters(const Request& line, const HomeStation& home,
                                      ForecastParameters& parameters);

}  // namespace zorcast
