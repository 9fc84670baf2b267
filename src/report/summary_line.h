#pragma once

#include "propagation/forecast.h"

#include <string>

namespace zorcast {

// One line for a destination: name, azimuth, distance, quality, and the
// UTC hours at which the FOT is highest with its value.
struct SummaryLine {
    int qualityPercent = 0;
    std::string text;
};

SummaryLine summaryLineFor(const Forecast& forecast);

}  // namespace zorcast
