#pragma once

#include "console/console.h"
#include "propagation/forecast.h"
#include "report/amateur_bands.h"

#include <optional>
#include <string>

namespace zorcast {

// Where an amateur band stands at one hour against the forecast.
enum class BandOpening {
    BelowBandLow,  // under the usable range: absorbed
    Optimum,       // from the band low up to the FOT
    Marginal,      // above the FOT, up to the MUF
    Closed,        // above the MUF
};

BandOpening bandOpening(float frequencyMHz, const HourRow& hour);

// The highest band whose frequency lies from the band low up to the FOT at
// the hour; nothing when no band does.
std::optional<AmateurBand> bestBand(const HourRow& hour);

// The best band of the hour in two characters of its metres ("16" is 160 m,
// " 6" is 6 m), "--" when there is none.
std::string bestBandLabel(const HourRow& hour);

// A grid of the amateur bands by UTC hour, one character a cell, in colour
// where the console has it, the best band of each hour under it, and the rule.
void showBandChart(Console& console, const Forecast& forecast);

}  // namespace zorcast
