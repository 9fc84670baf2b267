#pragma once

#include <string>

namespace zorcast {

// A place in decimal degrees, north and west positive.
struct GeoPoint {
    float latitude = 0;
    float longitude = 0;
};

// Whether a latitude and longitude (degrees) name a place: latitude from
// -90 to 90, longitude from -360 to 360 (a longitude past 180 names the same
// meridian as one below it and is taken as it stands).
inline bool isPlace(float latitude, float longitude) {
    return latitude >= -90 && latitude <= 90 && longitude >= -360 && longitude <= 360;
}

// A named point: an end of a path as the operator named it, a destination
// of the path list, the place of a prefix file's entity.
struct NamedPlace {
    std::string name;
    float latitude = 0;   // degrees, north positive
    float longitude = 0;  // degrees, west positive
    // How a place typed as text was read ("coordinates", "locator",
    // "callsign"); nothing for a place read from a file.
    const char* readAs = nullptr;
};

// The two ends of a path as they were typed or read, before anything is computed.
struct PathEnds {
    NamedPlace from;
    NamedPlace to;
};

}  // namespace zorcast
