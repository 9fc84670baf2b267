#pragma once

#include "propagation/forecast.h"

#include <string>
#include <string_view>

namespace zorcast {

// One line for a destination: name, azimuth, distance, quality, and the
// UTC hours at which the FOT is highest with its value.
struct SummaryLine {
    int qualityPercent = 0;
    std::string text;
};

SummaryLine summaryLineFor(const Forecast& forecast);

// Whether a file that begins with these bytes holds such lines: its first
// line is one, its words in their places.
bool beginsSummaryLines(std::string_view head);

}  // namespace zorcast
