#pragma once

#include <cstdint>
#include <istream>
#include <string>

namespace zorcast {

inline constexpr const char* homeStationFileName = "ZOR_QTH.DAT";

// The operator's own station, read once at start-up. Degrees, north and west positive.
struct HomeStation {
    std::string name;
    float latitude = 0;
    float longitude = 0;
    std::int16_t timeZoneOffset = 0;  // hours added to UTC to give local standard time
    std::int16_t daylightOffset = 0;  // hours added while daylight time is in force
};

struct HomeStationReading {
    HomeStation station;
    std::string problem;  // empty when all five fields were read
};

// The five fields in order: the whole first line as the name, then latitude
// and longitude (one pair, on one line or two, or a Maidenhead locator taken
// at its centre), the time-zone offset and the daylight offset. A problem
// names the field and the line.
HomeStationReading readHomeStation(std::istream& file);

}  // namespace zorcast
