#include "propagation/band_opening.h"

namespace zorcast {

BandOpening bandOpening(float frequencyMHz, const HourRow& hour) {
    if (frequencyMHz < hour.bandLowMHz) return BandOpening::BelowBandLow;
    if (frequencyMHz <= hour.fotMHz) return BandOpening::Optimum;
    if (frequencyMHz <= hour.mufMHz) return BandOpening::Marginal;
    return BandOpening::Closed;
}

std::optional<AmateurBand> bestBand(const HourRow& hour) {
    std::optional<AmateurBand> best;
    for (const AmateurBand& band : amateurBands) {
        if (bandOpening(band.frequencyMHz, hour) == BandOpening::Optimum) best = band;
    }
    return best;
}

}  // namespace zorcast
