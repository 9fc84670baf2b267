#pragma once

#include "propagation/path_ends.h"

#include <optional>
#include <string_view>

namespace zorcast {

// The centre of a Maidenhead locator of 4, 6, 8 or 10 characters (JO01,
// FN31pr, FN31pr45, FN31pr45lx): field letters A-R, square digits 0-9,
// subsquare letters A-X, extended square digits 0-9, fine square letters
// A-X, in either case. Nothing for any other text.
std::optional<GeoPoint> decodeLocator(std::string_view locator);

// Whether the text, of 1 to 10 characters, has every one where a locator
// has its kind: the beginning of a locator (JO0, FN31p), or a whole one.
bool hasLocatorShape(std::string_view text);

// Whether the text is a locator with a character missing from its last
// pair or one too many: 5, 7 or 9 characters of a locator's shape (JO01A,
// IO91w, FN31pr4, FN31pr45l), or a whole locator of 10 and a letter or
// digit. Such a text is a typed locator gone wrong, never a callsign.
bool isBrokenLocator(std::string_view text);

}  // namespace zorcast
