#pragma once

#include <istream>
#include <string>

namespace zorcast {

inline constexpr const char* homeStationFileName = "ZOR_QTH.DAT";

// The operator's own station, read once at start-up. Degrees, north and west positive.
struct HomeStation {
    std::string name;
    float latitude = 0;
    float longitude = 0;
    float timeZoneOffset = 0;  // hours added to UTC to give local standard time, whole or quarter hours
    float daylightOffset = 0;  // hours added while daylight time is in force, whole or quarter hours
};

// The offsets a station may keep, in hours: a whole number of quarter hours
// (India's 5.5, Nepal's 5.75, Lord Howe Island's half hour of daylight time)
// from -32768 to 32767.
inline constexpr float lowestOffsetHours = -32768;
inline constexpr float highestOffsetHours = 32767;
bool isQuarterHours(float hours);

struct HomeStationReading {
    HomeStation station;
    std::string problem;  // empty when all five fields were read
};

// The five fields in order: the whole first line as the name (without the
// byte-order mark an editor may put in front of it), then latitude and
// longitude (one pair, on one line or two, or a Maidenhead locator taken at
// its centre), the time-zone offset and the daylight offset, each whole or
// quarter hours. A problem names the field and the line.
HomeStationReading readHomeStation(std::istream& file);

}  // namespace zorcast
