#pragma once

#include "propagation/forecast.h"

#include <string>
#include <string_view>

namespace zorcast {

// A JSON document of forecasts: the program and its version, the day's
// inputs (with the sunspot number derived from the flux), then one object
// per destination. The caller writes the start, the destinations (the
// first without a leading comma) and the end.
std::string jsonDocumentStart(const ForecastParameters& parameters);
std::string jsonDestination(const Forecast& forecast, bool first);
std::string jsonDocumentEnd();

// A JSON string literal of the text.
std::string jsonString(std::string_view text);

}  // namespace zorcast
