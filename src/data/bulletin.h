#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorcast {

// A figure the message holds outside the range any real message can have,
// or written otherwise than as digits with at most one decimal point (a
// sign, hex, an exponent): a misreading, never taken for the day's weather.
struct BulletinMisreading {
    const char* figure;   // "solar flux", "A index", "K index"
    std::string written;  // the figure as the message writes it
    std::optional<float> value;  // its value where it is a plain number (then out of range)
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
    std::optional<float> geomagneticField;  // 0 severe storm .. 5 quiet, as its field sentence says
    // The storm scales for the past 24 hours: the level of geomagnetic storm
    // (G1-G5) and of radio blackout (R1-R5) that occurred, 0 where a message
    // that reports the past day on the scales names none; nothing for the
    // older wording, which does not use them.
    std::optional<int> geomagneticStormLevel;
    std::optional<int> radioBlackoutLevel;
    std::vector<BulletinMisreading> misread;
};

// Finds "Solar flux N", "A-index N", "K-index ... was N" (also fractional),
// "Solar activity was WORD" and "geomagnetic field was WORD", and the storm
// scales of the past day: "Geomagnetic storms reaching the G2 level
// occurred" and "Radio blackouts reaching the R1 level occurred" (the
// current wording), "Strong (G3) geomagnetic storms were observed" and
// "Severe (R4) radio blackouts occurred" (the wording of the 2000s), "No
// space weather storms were observed for the past 24 hours" (none); in any case.
BulletinReading readBulletin(std::string_view text);

// The geomagnetic field on the usual daily scale of the A index: 0-7 quiet,
// 8-15 unsettled, 16-29 active, 30-49 minor storm, 50-99 major storm,
// 100 and more severe storm.
float fieldForAIndex(float aIndex);

// The geomagnetic field a storm level gives: G1 minor storm, G2 major storm,
// G3 and more severe storm; quiet (5) for none.
float fieldForStormLevel(int level);

// The solar activity a radio blackout level gives: none low, R1-R2
// moderate, R3 high, R4-R5 very high.
float activityForBlackoutLevel(int level);

}  // namespace zorcast
