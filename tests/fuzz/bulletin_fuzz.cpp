// Any bytes as a bulletin: every figure the reader gives is a finite number
// in its range, whatever the message held.
#include "data/bulletin.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void checkInRange(const std::optional<float>& value, float lowest, float highest) {
    if (value && (!std::isfinite(*value) || *value < lowest || *value > highest)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zorcast::BulletinReading reading =
        zorcast::readBulletin(std::string_view(reinterpret_cast<const char*>(data), size));
    checkInRange(reading.solarFlux, 65, 435);
    checkInRange(reading.aIndex, 0, 400);
    checkInRange(reading.kIndex, 0, 9);
    checkInRange(reading.solarActivity, 0, 4);
    checkInRange(reading.geomagneticField, 0, 5);
    return 0;
}
