#pragma once

#include "propagation/path_ends.h"

#include <optional>
#include <string_view>

namespace zorcast {

// The centre of a Maidenhead locator of 4, 6 or 8 characters (JO01,
// FN31pr, FN31pr45): field letters A-R, square digits 0-9, subsquare
// letters A-X, extended square digits 0-9, in either case. Nothing for any
// other text.
std::optional<GeoPoint> decodeLocator(std::string_view locator);

// Whether the text is a locator with a character missing from its last
// pair or one too many: 5 or 7 characters whose every one stands where a
// locator has its kind (JO01A, IO91w, FN31pr4). Such a text is a typed
// locator gone wrong, never a callsign.
bool isBrokenLocator(std::string_view text);

}  // namespace zorcast
