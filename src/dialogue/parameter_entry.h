#pragma once

#include "console/console.h"
#include "data/home_station.h"
#include "io/system_date.h"
#include "propagation/forecast_parameters.h"

#include <string>

namespace zorcast {

// The prefix that goes in front of the quality word for a geomagnetic field
// value from 0 (severe storm) to 5 (quiet).
const char* conditionPrefixFor(float geomagneticField);

// The date text of an empty date answer: MM/DD/YY.
std::string forecastDateFor(const CalendarDate& date);

// Month and day by fixed positions of the date text (characters 1-2 and
// 4-5), and the daylight offset in force from April to October.
void deriveDateValues(const HomeStation& home, ForecastParameters& parameters);

// The parameter dialogue: banner, the five space-weather questions, the
// date, and everything derived from them. False at end of input.
bool askForecastParameters(Console& console, const HomeStation& home, ForecastParameters& parameters);

}  // namespace zorcast
