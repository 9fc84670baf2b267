#pragma once

#include "propagation/forecast.h"
#include "report/json_writer.h"

#include <string>
#include <string_view>

namespace zorcast {

// The member every JSON document of zorcast begins with: the program and its version.
void writeProgram(JsonWriter& json);

// The members every JSON document of a day's forecasts begins with: the program and
// its version, and the day's inputs (with the sunspot number derived from
// the flux).
void writeProgramAndInputs(JsonWriter& json, const ForecastParameters& parameters);

// A named place: {"name": ..., "latitude": ..., "longitude": ..., "longitude_east": ...}
// (north positive, the longitude west positive as the program counts it and
// east positive beside it), and "read_as" where it was typed as text.
void writePlace(JsonWriter& json, const NamedPlace& place);

// A JSON document of forecasts: the program, the inputs, then one object
// per destination. The caller writes the start, the destinations (the
// first as the first) and the end.
std::string jsonDocumentStart(const ForecastParameters& parameters);
std::string jsonDestination(const Forecast& forecast, bool first);
std::string jsonDocumentEnd();

}  // namespace zorcast
