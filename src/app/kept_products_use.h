#pragma once

#include "app/request.h"
#include "app/failure.h"
#include "fetch/kept_products.h"

#include <optional>
#include <string>

namespace zorcast {

// Takes what a run leaves out from NOAA's products as they were fetched and
// kept: the 27-day outlook for the outlook command and for a later day it
// covers, the predicted solar cycle for a date past it (with a quiet day's
// A, K and activity where they are not given), and the day's bulletin for
// every other figure not given. With --fetch, the products are fetched first
// when the kept ones are older than 3 hours; without it nothing is fetched.
// Says once, as a note, which issue is used and how old it is (older than
// 48 hours, as a warning). Nothing kept for what the run needs is a usage
// error that names zorcast fetch and the options.
std::optional<Failure> takeKeptProducts(Request& line);

// How a note names a kept product: what it is, its issue, how long ago it
// was fetched ("the Geophysical Alert Message issued 2026 Dec 23 0605 UTC,
// fetched 2 hours ago"); empty when it is not kept.
std::string keptProductName(Product product);

}  // namespace zorcast
