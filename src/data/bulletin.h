#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace zorcast {

// A figure the message holds outside the range any real message can have:
// a misreading, never taken for the day's weather.
struct BulletinMisreading {
    const char* figure;  // "solar flux", "A index", "K index"
    float value;
    float lowest;
    float highest;
};

// What a saved copy of the daily Geophysical Alert Message says of the
// day's space weather, in the dialogue's terms. Every value given lies in
// its range: flux 65-435 and K 0-9 as the questions take them, A 0-400 on
// the index's own scale.
struct BulletinReading {
    std::optional<float> solarFlux;
    std::optional<float> aIndex;
    std::optional<float> kIndex;
    std::optional<float> solarActivity;     // 0 very low .. 4 very high
    std::optional<float> geomagneticField;  // 0 severe storm .. 5 quiet
    std::vector<BulletinMisreading> misread;
};

// Finds "Solar flux N", "A-index N", "K-index ... was N" (also fractional),
// "Solar activity was WORD" and "geomagnetic field was WORD", in any case.
BulletinReading readBulletin(std::string_view text);

// The geomagnetic field on the usual daily scale of the A index: 0-7 quiet,
// 8-15 unsettled, 16-29 active, 30-49 minor storm, 50-99 major storm,
// 100 and more severe storm.
float fieldForAIndex(float aIndex);

}  // namespace zorcast
