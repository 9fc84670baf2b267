#pragma once

#include <array>
#include <string>

namespace zorcast {

// One UTC hour of the forecast; every text is exactly five characters.
struct HourRow {
    std::string utcLabel;
    std::string localLabel;
    std::string bandLow;
    std::string bandHigh;
    std::string muf;
    std::string fot;
};

inline constexpr int hoursPerDay = 24;

// Row k is UTC hour k.
using HourlyTable = std::array<HourRow, hoursPerDay>;

}  // namespace zorcast
