#pragma once

#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <string>

namespace zorcast {

// The day's space weather: the five figures an operator gives.
struct DayFigures {
    float solarFlux = 0;         // 65-435
    float aIndex = 0;            // any value
    float kIndex = 0;            // polar K index, 0-9
    float solarActivity = 0;     // 0 very low .. 4 very high
    float geomagneticField = 0;  // 0 severe storm .. 5 quiet
};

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
