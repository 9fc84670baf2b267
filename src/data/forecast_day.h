#pragma once

#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <string>

namespace zorcast {

// The prefix that goes in front of the quality word for a geomagnetic field
// value from 0 (severe storm) to 5 (quiet).
const char* conditionPrefixFor(float geomagneticField);

// The forecast's parameters for the day: the figures, the condition prefix
// they give, the date text as given (MM/DD/YY), its month and day read by
// fixed positions (characters 1-2 and 4-5), and the home station's daylight
// offset in force from April to October. The dialogue, the command line,
// the outlook and the server all build the day here.
ForecastParameters forecastDay(const DayFigures& figures, const std::string& forecastDate, const HomeStation& home);

}  // namespace zorcast
