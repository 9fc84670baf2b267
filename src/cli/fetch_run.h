#pragma once

#include "cli/command_line.h"
#include "cli/failure.h"

#include <optional>

namespace zorcast {

// zorcast fetch: NOAA's products downloaded, checked and kept, a line each
// on the output; with --status, what is kept and how old it is.
std::optional<Failure> runFetch(const CommandLine& line, int outputFd);

}  // namespace zorcast
