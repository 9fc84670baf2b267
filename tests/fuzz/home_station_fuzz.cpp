// Any bytes as a home-station file: read without crashing, and either all
// five fields or a problem to tell the operator.
#include "data/home_station.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
    const zorcast::HomeStationReading reading = zorcast::readHomeStation(file);
    if (reading.problem.empty()) {
        if (!std::isfinite(reading.station.latitude) || !std::isfinite(reading.station.longitude)) std::abort();
    }
    return 0;
}
