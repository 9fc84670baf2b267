#pragma once

#include <string>

namespace zorcast {

// The lowest solar flux the model takes: a lower flux of a table is raised to it.
inline constexpr float lowestModelFlux = 65;
// The highest: no day's flux comes near it.
inline constexpr float highestModelFlux = 435;

// The day's space weather: the five figures an operator gives.
struct DayFigures {
    float solarFlux = 0;         // 65-435
    float aIndex = 0;            // any value
    float kIndex = 0;            // polar K index, 0-9
    float solarActivity = 0;     // 0 very low .. 4 very high
    float geomagneticField = 0;  // 0 severe storm .. 5 quiet
};

// The day's space weather and the forecast date, as the operator gave
// them, and what follows from them for the forecast.
struct ForecastParameters : DayFigures {
    // Where each of the five figures came from, in their order ("option",
    // "bulletin", "derived"); none where the operator typed them.
    const char* sources[5] = {};
    std::string conditionPrefix;
    std::string forecastDate;
    float month = 0;
    float day = 0;
    float daylightInForce = 0;  // hours added to local time today
};

}  // namespace zorcast
