#pragma once

#include "cli/command_line.h"
#include "cli/failure.h"
#include "data/home_station.h"

#include <optional>

namespace zorcast {

// zorcast outlook: the path of --to (from --from or the home station) on
// every day of NOAA's 27-day outlook, with that day's flux, A and Kp, the
// solar activity given, and the field from the A index. The whole table is
// read and checked before anything is written.
std::optional<Failure> runOutlook(const CommandLine& line, const HomeStation& home, int outputFd);

}  // namespace zorcast
