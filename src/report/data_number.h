#pragma once

#include <string>

namespace zorcast {

// The distance in whole kilometres for a distance in statute miles.
float wholeKilometres(float miles);

// A longitude of the program's rule (west positive) as the data formats also
// give it, east positive, for readers that count the other way.
inline float eastLongitude(float westLongitude) { return westLongitude == 0 ? 0.0f : -westLongitude; }

// A number as machine-readable formats want it: the program's number text
// without its leading blank and with a zero before a bare decimal point
// (0.5, -0.5, 104.47). Empty for an infinity or NaN, which no data format
// can carry as a number.
std::string dataNumber(float value);

}  // namespace zorcast
