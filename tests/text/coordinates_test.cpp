#include "text/coordinates.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

struct LetteredCase {
    const char* text;
    bool read;
    float latitude, longitude;  // north and west positive
};

// The hemispheres' letters after the numbers or before them, and what is
// no such place.
TEST(LetteredCoordinates, LettersBeforeOrAfterTheNumbers) {
    const LetteredCase cases[] = {
        {"35.7N,139.7E", true, 35.7f, -139.7f},
        {"33.9S 151.2E", true, -33.9f, -151.2f},
        {"40.7n 74w", true, 40.7f, 74.0f},
        {"N51.5 W0.1", true, 51.5f, 0.1f},
        {"N51.5W0.1", true, 51.5f, 0.1f},
        {"s 33.9, e 151.2", true, -33.9f, -151.2f},
        {"N35\xc2\xb0" "42' E139\xc2\xb0" "42'", true, 35.7f, -139.7f},
        {"N51.5 0.1W", true, 51.5f, 0.1f},  // each coordinate with its own letter, wherever it stands
        {"N90 E180", true, 90.0f, -180.0f},
        {"N90.1 E0", false, 0, 0},
        {"N0 E180.5", false, 0, 0},
        {"W0.1 N51.5", false, 0, 0},  // latitude first
        {"N51.5", false, 0, 0},
        {"N51.5N W0.1", false, 0, 0},
        {"NW51.5 0.1", false, 0, 0},
        {"N W", false, 0, 0},
        {"N51.5 W0.1 X", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const LetteredCase& c : cases) {
        const std::optional<GeoPoint> point = parseLetteredCoordinates(c.text);
        ASSERT_EQ(point.has_value(), c.read) << c.text;
        if (!point) continue;
        EXPECT_FLOAT_EQ(point->latitude, c.latitude) << c.text;
        EXPECT_FLOAT_EQ(point->longitude, c.longitude) << c.text;
    }
}

}  // namespace
}  // namespace zorcast
