#include "propagation/signal_quality.h"

#include "propagation/angle_constants.h"
#include "propagation/double_math.h"
#include "propagation/hundredths.h"

namespace zorcast {
namespace {

// The sunspot number is the root of the classic quadratic between the 10.7 cm
// flux and the sunspot number, flux = 65 + 0.73 R + 0.0008 R^2, written as the
// model writes it: the printed sunspot number and quality depend on these
// 32-bit values, so changing one moves every golden file.
constexpr float fluxOfQuietSun = 65;          // the flux of a sun without spots
constexpr float fluxPerSunspot = 0.73f;       // linear term of the flux curve
constexpr float fluxRootScale = 0.0032f;      // 4 x 0.0008, the quadratic term
constexpr float fluxRootDivisor = 0.0016f;    // 2 x 0.0008

double square(double x) { return x * x; }

const char* qualityWordFor(float score) {
    if (score < 20) return "EXCELLENT";
    if (score < 40) return "GOOD";
    if (score < 60) return "FAIR";
    if (score < 80) return "POOR";
    return "DEAD";
}

}  // namespace

float computeSunspotNumber(float solarFlux) {
    // p is the exact square of the 0.73 subtracted below, so a flux of 65 gives 0.
    const double p = double{fluxPerSunspot} * fluxPerSunspot;
    const double q = (double{fluxOfQuietSun} - solarFlux) * fluxRootScale;
    const float root = static_cast<float>((dp::sqrt(p - q) - fluxPerSunspot) / fluxRootDivisor);
    return floorToHundredths(root);
}

SignalQuality computeSignalQuality(const ForecastParameters& parameters, float fromLatitude, float toLatitude,
                                   float azimuthDeg, float distanceMiles) {
    // A path heading towards the equator feels the polar K index less, by the
    // sine of the TO latitude.
    float kWeight = parameters.kIndex;
    const float directionCosine = static_cast<float>(dp::cos(azimuthDeg / double{degreesPerRadian}));
    const bool northernFrom = fromLatitude >= 0;
    if ((northernFrom && directionCosine < 0) || (!northernFrom && directionCosine > 0)) {
        kWeight = static_cast<float>(dp::fabs(dp::sin(toLatitude / double{degreesPerRadian})) * kWeight);
    }

    const double activityTerm = square(5.0 - parameters.solarActivity) - 1;
    const double fieldTerm = square(parameters.geomagneticField + 1.0) - 1;
    const double fluxTerm = (double{parameters.solarFlux} - 65) / 37;
    const double directionTerm = 9 - dp::fabs(dp::cos(azimuthDeg / double{degreesPerRadian})) * kWeight;
    const double latitudeTerm =
        9 - dp::fabs(dp::sin(fromLatitude / double{degreesPerRadian})) * parameters.kIndex;
    const double distanceTerm = (12500 - double{distanceMiles}) / 1250;
    SignalQuality quality;
    quality.lossScore =
        static_cast<float>(98 - activityTerm - fieldTerm - fluxTerm - directionTerm - latitudeTerm - distanceTerm);

    // The A index moves only the word, not the score.
    const float score = static_cast<float>(double{parameters.aIndex} + quality.lossScore);
    quality.qualityText = parameters.conditionPrefix;
    quality.qualityText += qualityWordFor(score);
    return quality;
}

int qualityPercent(float lossScore) {
    return static_cast<int>(dp::floor((98 - double{lossScore}) * 100 / 98));
}

}  // namespace zorcast
