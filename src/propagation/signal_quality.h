#pragma once

#include "propagation/forecast_parameters.h"
#include "propagation/radio_path.h"

namespace zorcast {

// The sunspot number from the solar flux: the positive root R of
// flux = 65 + 0.73 R + 0.0008 R^2, cut down to hundredths.
float computeSunspotNumber(float solarFlux);

// Fills lossScore and qualityText of the path from the day's parameters, the
// two latitudes (degrees) and the whole-number azimuth (degrees) and
// distance (miles), or those typed for a quick forecast.
void computeSignalQuality(RadioPath& path, const ForecastParameters& parameters);

// The quality as a whole percentage, 98 at the best loss score of 1;
// negative for a loss score above 98.
int qualityPercent(float lossScore);

}  // namespace zorcast
