#pragma once

#include "app/request.h"
#include "app/failure.h"

#include <optional>

namespace zorcast {

// zorcast fetch: NOAA's products downloaded, checked and kept, a line each
// on the output; with --status, what is kept and how old it is.
std::optional<Failure> runFetch(const Request& line, int outputFd);

}  // namespace zorcast
