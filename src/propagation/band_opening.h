#pragma once

#include "propagation/amateur_bands.h"
#include "propagation/hourly_table.h"

#include <optional>

namespace zorcast {

// Where an amateur band stands at one hour against the forecast's usable range.
enum class BandOpening {
    BelowBandLow,  // under the usable range
    Optimum,       // from the band low up to the FOT
    Marginal,      // above the FOT, up to the MUF
    Closed,        // above the MUF
};

BandOpening bandOpening(float frequencyMHz, const HourRow& hour);

// The highest band whose frequency lies from the band low up to the FOT at
// the hour; nothing when no band does.
std::optional<AmateurBand> bestBand(const HourRow& hour);

}  // namespace zorcast
