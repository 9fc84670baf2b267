#include "propagation/band_opening.h"

#include "propagation/double_math.h"

#include <cmath>

namespace zorcast {
namespace {

// The standard normal quantile of 90 %: the FOT lies this many spreads
// below the median MUF.
constexpr double normalQuantile90 = 1.2815515655446004;

double standardNormalCdf(double z) { return 0.5 * std::erfc(-z / dp::sqrt(2.0)); }

}  // namespace

BandOpening bandOpening(float frequencyMHz, const HourRow& hour) {
    if (frequencyMHz < hour.bandLowMHz) return BandOpening::BelowUsableRange;
    if (frequencyMHz <= hour.fotMHz) return BandOpening::Best;
    if (frequencyMHz <= hour.mufMHz) return BandOpening::Fair;
    if (frequencyMHz <= hour.bandHighMHz) return BandOpening::SomeDays;
    return BandOpening::Closed;
}

std::optional<int> openDaysPercent(float frequencyMHz, const HourRow& hour) {
    if (frequencyMHz < hour.bandLowMHz) return std::nullopt;
    const double mufMHz = hour.mufMHz;
    const double fotMHz = hour.fotMHz;
    if (!(mufMHz > 0) || !(fotMHz > 0) || !(frequencyMHz > 0)) return 0;
    const double spread = (dp::log(mufMHz) - dp::log(fotMHz)) / normalQuantile90;
    if (!(spread > 0)) return frequencyMHz <= mufMHz ? 100 : 0;
    const double share = standardNormalCdf((dp::log(mufMHz) - dp::log(frequencyMHz)) / spread);
    return static_cast<int>(std::lround(100 * share));
}

std::optional<AmateurBand> bandNamed(std::string_view name) {
    for (const AmateurBand& band : amateurBands) {
        if (name == band.name) return band;
    }
    return std::nullopt;
}

std::string bandNames() {
    std::string names;
    for (const AmateurBand& band : amateurBands) names += std::string(names.empty() ? "" : ", ") + band.name;
    return names;
}

std::optional<AmateurBand> bestBand(const HourRow& hour) {
    std::optional<AmateurBand> best;
    for (const AmateurBand& band : amateurBands) {
        if (bandOpening(band.frequencyMHz, hour) == BandOpening::Best) best = band;
    }
    return best;
}

}  // namespace zorcast
