#pragma once

#include <string>

namespace zorcast {

// A place in decimal degrees, north and west positive.
struct GeoPoint {
    float latitude = 0;
    float longitude = 0;
};

// One end of a radio path as the operator named it.
struct PathEnd {
    std::string name;
    float latitude = 0;   // degrees, north positive
    float longitude = 0;  // degrees, west positive
};

// The two ends of a path as they were typed or read, before anything is computed.
struct PathEnds {
    PathEnd from;
    PathEnd to;
};

}  // namespace zorcast
