#pragma once

#include <array>

namespace zorcast {

inline constexpr int hoursPerDay = 24;
inline constexpr int minutesPerHour = 60;

// One UTC hour of the forecast. The frequencies are MHz, already cut to
// hundredths as the table prints them.
struct HourRow {
    int utcHour = 0;    // 0-23
    int localHour = 0;    // 0-23, UTC plus the time-zone and daylight offsets
    int localMinute = 0;  // 0, 15, 30 or 45: the minutes of a zone of half or quarter hours
    float bandLowMHz = 0;
    float bandHighMHz = 0;
    float mufMHz = 0;
    float fotMHz = 0;
};

// The local time of a row in hours, its minutes as the fraction: 5.5 for 5:30.
inline float localTimeHours(const HourRow& row) {
    return static_cast<float>(row.localHour) + static_cast<float>(row.localMinute) / minutesPerHour;
}

// Row k is UTC hour k.
using HourlyTable = std::array<HourRow, hoursPerDay>;

// The local time of a UTC hour, in minutes after local midnight (0-1439),
// brought into the day from either side; the offsets in hours, each a whole
// number of quarter hours.
int localMinuteOfDay(int utcHour, float timeZoneOffset, float daylightInForce);

}  // namespace zorcast
