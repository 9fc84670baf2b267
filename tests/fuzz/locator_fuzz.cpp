// Any text as a Maidenhead locator: a locator it takes has 4, 6, 8 or 10 characters and lies on the globe.
#include "text/maidenhead.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<zorcast::GeoPoint> place = zorcast::decodeLocator(text);
    if (!place) return 0;
    if (size != 4 && size != 6 && size != 8 && size != 10) std::abort();
    if (!(place->latitude > -90 && place->latitude < 90 && place->longitude > -180 && place->longitude < 180)) {
        std::abort();
    }
    return 0;
}
