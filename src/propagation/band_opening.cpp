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

OpenDaysAtHour::OpenDaysAtHour(const HourRow& hour)
    : bandLowMHz_(hour.bandLowMHz), mufMHz_(hour.mufMHz), spreadKnown_(hour.mufMHz > 0 && hour.fotMHz > 0) {
    if (!spreadKnown_) return;
    const double fotMHz = hour.fotMHz;
    logMuf_ = dp::log(mufMHz_);
    spread_ = (logMuf_ - dp::log(fotMHz)) / normalQuantile90;
}

std::optional<int> OpenDaysAtHour::percent(float frequencyMHz, double logFrequency) const {
    if (frequencyMHz < bandLowMHz_) return std::nullopt;
    if (!spreadKnown_ || !(frequencyMHz > 0)) return 0;
    if (!(spread_ > 0)) return frequencyMHz <= mufMHz_ ? 100 : 0;
    const double share = standardNormalCdf((logMuf_ - logFrequency) / spread_);
    return static_cast<int>(std::lround(100 * share));
}

std::optional<int> openDaysPercent(float frequencyMHz, const HourRow& hour) {
    return OpenDaysAtHour(hour).percent(frequencyMHz, dp::log(static_cast<double>(frequencyMHz)));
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
