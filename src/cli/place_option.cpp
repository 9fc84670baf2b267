#include "cli/place_option.h"

#include "text/maidenhead.h"
#include "text/number_answer.h"
#include "text/printable_text.h"

namespace zorcast {

std::optional<GeoPoint> placeOption(const std::string& text) {
    if (std::optional<NumberAnswer> pair = parseNumberAnswer(text, 2)) {
        if (!isPlace(pair->first, pair->second)) return std::nullopt;
        return GeoPoint{pair->first, pair->second};
    }
    return decodeLocator(text);
}

Failure placeFailure(const char* option, const char* example, const std::string& text) {
    return Failure{2, std::string("zorcast: ") + option +
                          " must be LAT,LON (latitude -90 to 90, longitude -360 to 360) or a locator such as " +
                          example + ", not " + quotedExcerpt(text) + "; see zorcast --help."};
}

}  // namespace zorcast
