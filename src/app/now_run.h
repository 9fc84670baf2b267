#pragma once

#include "app/batch_output.h"
#include "app/request.h"
#include "app/failure.h"
#include "data/home_station.h"
#include "propagation/forecast_parameters.h"
#include "report/now_table.h"

#include <optional>
#include <vector>

namespace zorcast {

// zorcast now: for the home station (or --from) and the places of --to, the
// path list, or every entity of the prefix file, the best band and its share
// of open days now and in each of the next 12 hours, best first.
// The ranking itself: the places' forecasts from the first hour on, best first.
std::optional<Failure> nowRanking(const Request& line, const HomeStation& home, const ForecastParameters& parameters,
                                  std::vector<NowPlace>& ranked, int& firstHour);

std::optional<Failure> runNow(const Request& line, const HomeStation& home, const ForecastParameters& parameters,
                              BatchOutput& output);

}  // namespace zorcast
