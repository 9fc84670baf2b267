#pragma once

#include <string>

namespace zorcast {

// The distance in whole kilometres for a distance in statute miles.
float wholeKilometres(float miles);

// A longitude of the program's rule (west positive) as the data formats also
// give it, east positive, for readers that count the other way.
inline float eastLongitude(float westLongitude) { return westLongitude == 0 ? 0.0f : -westLongitude; }

// A number as machine-readable formats want it (appendDataNumber's text);
// empty for an infinity or NaN.
std::string dataNumber(float value);

}  // namespace zorcast
