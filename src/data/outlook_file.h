#pragma once

#include "text/calendar_date.h"

#include <istream>
#include <string>
#include <vector>

namespace zorcast {

inline constexpr const char* outlookFileName = "27DO.txt";

// One day of the 27-day outlook that NOAA publishes (27DO.txt).
struct OutlookDay {
    CalendarDate date;
    float solarFlux = 0;  // the 10.7 cm radio flux
    float aIndex = 0;     // planetary A index
    float kIndex = 0;     // the largest Kp index of the day
};

struct OutlookReading {
    std::vector<OutlookDay> days;
    std::string problem;  // what is wrong and on which line; empty when every line was read
};

// Reads the whole table: header lines that start with ":" or "#" and blank
// lines are passed over; every other line is "2026 Dec 22  142  8  3" (year,
// month abbreviation, day, flux, A, Kp), each day the day after the one
// before. A line of any other form, or a day missing, stops the reading
// with its number, so that nothing of a table that fails half-way is used.
OutlookReading readOutlook(std::istream& file);

}  // namespace zorcast
