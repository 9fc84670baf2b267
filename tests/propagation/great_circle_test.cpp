#include "propagation/great_circle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorcast {
namespace {

struct GeometryCase {
    float fromLatitude, fromLongitude, toLatitude, toLongitude;
    float azimuth, distance;
};

class PathGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PathGeometryTest, GivesWholeAzimuthAndDistance) {
    const GeometryCase& c = GetParam();
    RadioPath path;
    path.fromLatitude = c.fromLatitude;
    path.fromLongitude = c.fromLongitude;
    path.toLatitude = c.toLatitude;
    path.toLongitude = c.toLongitude;
    computePathGeometry(path);
    EXPECT_EQ(path.azimuth, c.azimuth);
    EXPECT_EQ(path.distance, c.distance);
}

INSTANTIATE_TEST_SUITE_P(FromNorthAmerica, PathGeometryTest,
                         ::testing::Values(GeometryCase{44.5f, 100, 44.5f, 100, 90, 0},
                                           GeometryCase{44.5f, 100, 50, 100, 0, 379},
                                           GeometryCase{44.5f, 100, 30, 100, 179, 1001},
                                           GeometryCase{44.5f, 100, 51.5f, .1f, 44, 4268},
                                           GeometryCase{44.5f, 100, 35.7f, -139.7f, 315, 5750},
                                           GeometryCase{44.5f, 100, -33.9f, -18.4f, 99, 9131},
                                           GeometryCase{44.5f, 100, -44.5f, -80, 90, 12427}));

INSTANTIATE_TEST_SUITE_P(OnTheEquator, PathGeometryTest,
                         ::testing::Values(GeometryCase{0, 0, 0, -90, 90, 6213},
                                           GeometryCase{0, 0, 0, 90, 269, 6213},
                                           GeometryCase{0, 170, 0, -170, 269, 1380}));

TEST(GuardedArcCos, StaysDefinedAtTheEnds) {
    EXPECT_NEAR(guardedArcCos(1), 0.0000046, 0.0000002);
    EXPECT_NEAR(guardedArcCos(-1), 3.1415953, 0.0000002);
    EXPECT_EQ(guardedArcCos(0), double{1.5708f});
}

TEST(PathGeometry, PreparesTheFromEndInModelRadians) {
    RadioPath path;
    path.fromLatitude = 44.5f;
    path.fromLongitude = 100;
    path.toLatitude = 51.5f;
    path.toLongitude = .1f;
    computePathGeometry(path);
    // Multiplied by 0.0174533, not divided by 57.29578.
    EXPECT_EQ(path.fromLatitudeRad, static_cast<float>(44.5 * double{0.0174533f}));
    EXPECT_EQ(path.fromLongitudeRad, static_cast<float>(100 * double{0.0174533f}));
}

TEST(PathGeometry, AFromEndAtAPoleGivesFiniteValues) {
    RadioPath path;
    path.fromLatitude = 90;
    path.toLatitude = 10;
    path.toLongitude = 45;
    computePathGeometry(path);
    EXPECT_TRUE(std::isfinite(path.azimuth));
    EXPECT_GE(path.azimuth, 0);
    EXPECT_LT(path.azimuth, 360);
    EXPECT_EQ(path.distance, 5523);
}

}  // namespace
}  // namespace zorcast
