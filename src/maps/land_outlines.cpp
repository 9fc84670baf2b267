#include "maps/land_outlines.h"

namespace zorcast {

std::span<const std::int16_t> landRing(std::size_t ring) {
    const std::uint32_t first = landRingStartData[ring];
    const std::uint32_t end = landRingStartData[ring + 1];
    return {landPointData + 2 * first, 2 * static_cast<std::size_t>(end - first)};
}

bool isLand(double latitude, double westLongitude) {
    // The rings' own units: hundredths of a degree, east positive, in -180..180.
    double x = -westLongitude;
    while (x > 180) x -= 360;
    while (x < -180) x += 360;
    x *= 100;
    const double y = latitude * 100;
    bool inside = false;
    for (std::size_t ring = 0; ring < landRingCount; ++ring) {
        const std::span<const std::int16_t> points = landRing(ring);
        const std::size_t count = points.size() / 2;
        for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
            const double xi = points[2 * i], yi = points[2 * i + 1];
            const double xj = points[2 * j], yj = points[2 * j + 1];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
    }
    return inside;
}

}  // namespace zorcast
