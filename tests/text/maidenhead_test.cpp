/*
 * Checks that grid locators decode to the middle of the cell they name, with west longitudes
 * positive, and that malformed ones give no point. A second check covers isBrokenLocator, which
 * tells a locator with a character too few or too many from other short texts such as callsigns.
 */
#include "text/maidenhead.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

struct LocatorCase {
    const char* locator;
    bool valid;
    // For JO01 the square's south-west corner is 51 N 0 E; half a square more, 0.5 and 1 degree,
    // gives 51.5 and -1.0. Refused locators carry zeros that are not compared.
    double latitude, longitude;  // west positive
};

class LocatorTest : public ::testing::TestWithParam<LocatorCase> {};

TEST_P(LocatorTest, DecodesToTheCentre) {
    const LocatorCase& c = GetParam();
    const std::optional<GeoPoint> point = decodeLocator(c.locator);
    // Stops the case on a mismatch, so a refused locator never reaches the comparison of
    // coordinates.
    ASSERT_EQ(point.has_value(), c.valid) << c.locator;
    if (point) {
        EXPECT_NEAR(point->latitude, c.latitude, 1e-4) << c.locator;
        EXPECT_NEAR(point->longitude, c.longitude, 1e-4) << c.locator;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locators, LocatorTest,
    ::testing::Values(LocatorCase{"JO01", true, 51.5, -1.0}, LocatorCase{"jo01", true, 51.5, -1.0},
                      LocatorCase{"FN31pr", true, 41.729167, 72.708333},
                      LocatorCase{"FN31PR", true, 41.729167, 72.708333},
                      // The corners of the grid: south-west and north-east squares and subsquares.
                      LocatorCase{"AA00", true, -89.5, 179.0}, LocatorCase{"RR99", true, 89.5, -179.0},
                      LocatorCase{"AA00aa", true, -90 + 1.25 / 60, 180 - 2.5 / 60},
                      LocatorCase{"RR99xx", true, 90 - 1.25 / 60, -180 + 2.5 / 60},
                      // Ten characters: the fine square, a 24th of the extended one.
                      LocatorCase{"JO01ab12cd", true, 51.0506076, -0.0092014},
                      LocatorCase{"AA00aa00aa", true, -90 + 1.25 / 60 / 240, 180 - 2.5 / 60 / 240},
                      LocatorCase{"RR99xx99XX", true, 90 - 1.25 / 60 / 240, -180 + 2.5 / 60 / 240},
                      LocatorCase{"JO01ab12cz", false, 0, 0}, LocatorCase{"JO01ab12c", false, 0, 0},
                      LocatorCase{"JO01ab12cd5", false, 0, 0},
                      LocatorCase{"", false, 0, 0}, LocatorCase{"JO0", false, 0, 0},
                      LocatorCase{"JO011", false, 0, 0}, LocatorCase{"SA00", false, 0, 0},
                      LocatorCase{"JOA1", false, 0, 0}, LocatorCase{"JO01yz", false, 0, 0},
                      LocatorCase{"51.5", false, 0, 0}));

// What is a locator gone wrong, never a callsign: a character missing from
// the last pair, or one too many.
TEST(BrokenLocator, OddLengthsOfALocatorsShape) {
    // Lengths 5, 7, 9 and 11, each with the pairs before the odd character in a locator's order of
    // letters and digits.
    for (const char* broken : {"JO01A", "IO91w", "FN31pr4", "FN31pr45l", "JO01ab12cd5", "JO01ab12cdx"}) {
        EXPECT_TRUE(isBrokenLocator(broken)) << broken;
    }
    // Whole locators are not broken, and three characters are too few to count. GB50SSB has seven
    // characters like FN31pr4, but its seventh is a letter where a locator has a digit.
    for (const char* other : {"JO0", "JO01", "JO01ab", "GB50SSB", "JA1ABCD", "FN31pr45l/", "JO01ab12cd"}) {
        EXPECT_FALSE(isBrokenLocator(other)) << other;
    }
}

}  // namespace
}  // namespace zorcast
