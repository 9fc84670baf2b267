#pragma once

#include <array>

namespace zorcast {

inline constexpr int hoursPerDay = 24;

// One UTC hour of the forecast. The frequencies are MHz, already cut to
// hundredths as the table prints them.
struct HourRow {
    int utcHour = 0;    // 0-23
    int localHour = 0;  // 0-23, UTC plus the time-zone and daylight offsets
    float bandLowMHz = 0;
    float bandHighMHz = 0;
    float mufMHz = 0;
    float fotMHz = 0;
};

// Row k is UTC hour k.
using HourlyTable = std::array<HourRow, hoursPerDay>;

// The local hour of a UTC hour, brought into 0-23 from either side.
int localHourOf(int utcHour, int timeZoneOffset, int daylightInForce);

}  // namespace zorcast
