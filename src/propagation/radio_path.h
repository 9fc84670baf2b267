#pragma once

#include <string>

namespace zorcast {

// One radio path: its two ends as entered and the results computed for it.
// Coordinates are degrees, north and west positive.
struct RadioPath {
    std::string fromName;
    std::string toName;
    float fromLatitude = 0;
    float fromLongitude = 0;
    float toLatitude = 0;
    float toLongitude = 0;
    // The ends in radians for the hourly model (degrees times radiansPerDegree).
    float fromLatitudeRad = 0;
    float fromLongitudeRad = 0;
    float toLatitudeRad = 0;
    float toLongitudeRad = 0;
    float centralAngle = 0;  // radians
    float azimuth = 0;       // degrees true
    float distance = 0;      // statute miles
    float sunspotNumber = 0;
    float lossScore = 0;  // lower is better
    std::string qualityText;
};

}  // namespace zorcast
