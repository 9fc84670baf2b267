#pragma once

#include "cli/failure.h"
#include "propagation/path_ends.h"

#include <optional>
#include <string>

namespace zorcast {

// A PLACE of the command line: LAT,LON that names a place (latitude -90 to
// 90, longitude -360 to 360), or a Maidenhead locator taken at its centre.
std::optional<GeoPoint> placeOption(const std::string& text);

// The usage error of an option whose text is no place.
Failure placeFailure(const char* option, const char* example, const std::string& text);

}  // namespace zorcast
