#pragma once

#include <array>

namespace zorcast {

// The HF amateur bands and 6 m, each at a frequency in its middle (MHz).
struct AmateurBand {
    const char* name;
    float frequencyMHz;
};

inline constexpr std::array<AmateurBand, 11> amateurBands = {{
    {"160m", 1.9f}, {"80m", 3.65f}, {"60m", 5.36f}, {"40m", 7.1f}, {"30m", 10.12f}, {"20m", 14.17f},
    {"17m", 18.12f}, {"15m", 21.22f}, {"12m", 24.94f}, {"10m", 28.85f}, {"6m", 50.2f},
}};

}  // namespace zorcast
