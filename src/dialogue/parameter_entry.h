#pragma once

#include "console/console.h"
#include "dialogue/home_station.h"
#include "propagation/forecast_parameters.h"
#include "propagation/hourly_table.h"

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
// date, and everything derived from them, hour labels included. False at
// end of input.
bool askForecastParameters(Console& console, const HomeStation& home, ForecastParameters& parameters,
                           HourlyTable& table);

}  // namespace zorcast
