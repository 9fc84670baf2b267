#pragma once

#include "propagation/forecast.h"

#include <array>
#include <string>
#include <string_view>

namespace zorcast {

// Three forecasts of one path that differ only in their solar flux (the
// low, the predicted and the high of a month's prediction) side by side:
// the path's summary at the predicted flux, each one's flux and quality,
// then the MUF and FOT of each by UTC hour.
std::string rangeTableText(const std::array<Forecast, 3>& forecasts);

// Whether a file that begins with these bytes holds such tables: it opens
// with the path line of the summary.
bool beginsRangeTable(std::string_view head);

}  // namespace zorcast
