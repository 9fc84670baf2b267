#pragma once

#include "app/request.h"
#include "app/failure.h"
#include "data/home_station.h"
#include "report/outlook_days.h"

#include <optional>
#include <string>
#include <vector>

namespace zorcast {

// The path of --to (from --from or the home station) on every day of NOAA's
// 27-day outlook table, forecast.
struct OutlookRun {
    PathEnds ends;
    std::vector<OutlookLine> days;
};

// Reads the path's ends and the whole table (the request's or the kept
// one), checked before any of it is forecast.
std::optional<Failure> readOutlookRun(const Request& line, const std::string& outlookFile, const HomeStation& home,
                                      OutlookRun& run);

// The outlook in the format asked for; csvHeader: a csv begins with its header.
std::string outlookDocument(const Request& line, const OutlookRun& run, bool csvHeader);

}  // namespace zorcast
