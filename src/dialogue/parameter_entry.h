#pragma once

#include "console/console.h"
#include "data/forecast_day.h"
#include "io/system_date.h"
#include "propagation/forecast_parameters.h"

#include <string>

namespace zorcast {

// The parameter dialogue: banner, the five space-weather questions, the
// date, and everything derived from them. False at end of input.
bool askForecastParameters(Console& console, const HomeStation& home, ForecastParameters& parameters);

}  // namespace zorcast
