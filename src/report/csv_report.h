#pragma once

#include "propagation/forecast.h"

#include <string>
#include <string_view>

namespace zorcast {

// RFC 4180 text: the header row, then one row per UTC hour of a forecast,
// every row ended by CR LF.
std::string csvHeader();
std::string csvRows(const Forecast& forecast);

// One field, between double quotes (inner quotes doubled) when it holds a
// comma, a quote or a line break.
std::string csvField(std::string_view text);

}  // namespace zorcast
