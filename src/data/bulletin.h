#pragma once

#include <optional>
#include <string_view>

namespace zorcast {

// What a saved copy of the daily Geophysical Alert Message says of the
// day's space weather, in the dialogue's terms.
struct BulletinReading {
    std::optional<float> solarFlux;
    std::optional<float> aIndex;
    std::optional<float> kIndex;
    std::optional<float> solarActivity;     // 0 very low .. 4 very high
    std::optional<float> geomagneticField;  // 0 severe storm .. 5 quiet
};

// Finds "Solar flux N", "A-index N", "K-index ... was N" (also fractional),
// "Solar activity was WORD" and "geomagnetic field was WORD", in any case.
BulletinReading readBulletin(std::string_view text);

// The geomagnetic field on the usual daily scale of the A index: 0-7 quiet,
// 8-15 unsettled, 16-29 active, 30-49 minor storm, 50-99 major storm,
// 100 and more severe storm.
float fieldForAIndex(float aIndex);

}  // namespace zorcast
