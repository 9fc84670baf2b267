#pragma once

#include "propagation/forecast_parameters.h"

#include <string>

namespace zorcast {

// The overall signal quality of a path on the day.
struct SignalQuality {
    float lossScore = 0;      // lower is better; 1 at the best
    std::string qualityText;  // the condition prefix and the word, "RELATIVELY FAIR"
};

// The sunspot number from the solar flux: the positive root R of
// flux = 65 + 0.73 R + 0.0008 R^2, cut down to hundredths.
float computeSunspotNumber(float solarFlux);

// The quality from the day's parameters, the two latitudes (degrees) and the
// whole-number azimuth (degrees) and distance (statute miles), or those
// typed for a quick forecast.
SignalQuality computeSignalQuality(const ForecastParameters& parameters, float fromLatitude, float toLatitude,
                                   float azimuthDeg, float distanceMiles);

// The quality as a whole percentage, 98 at the best loss score of 1;
// negative for a loss score above 98.
int qualityPercent(float lossScore);

}  // namespace zorcast
