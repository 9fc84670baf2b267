#pragma once

#include "cli/batch_output.h"
#include "cli/command_line.h"
#include "cli/failure.h"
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
std::optional<Failure> nowRanking(const CommandLine& line, const HomeStation& home, const ForecastParameters& parameters,
                                  std::vector<NowPlace>& ranked, int& firstHour);

std::optional<Failure> runNow(const CommandLine& line, const HomeStation& home, const ForecastParameters& parameters,
                              BatchOutput& output);

}  // namespace zorcast
