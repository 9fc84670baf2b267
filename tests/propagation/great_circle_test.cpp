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
    const PathGeometry geometry =
        computePathGeometry({{"", c.fromLatitude, c.fromLongitude}, {"", c.toLatitude, c.toLongitude}});
    EXPECT_EQ(geometry.azimuthDeg, c.azimuth);
    EXPECT_EQ(geometry.distanceMiles, c.distance);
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

TEST(PathGeometry, AFromEndAtAPoleGivesFiniteValues) {
    const PathGeometry geometry = computePathGeometry({{"", 90, 0}, {"", 10, 45}});
    EXPECT_TRUE(std::isfinite(geometry.azimuthDeg));
    EXPECT_GE(geometry.azimuthDeg, 0);
    EXPECT_LT(geometry.azimuthDeg, 360);
    EXPECT_EQ(geometry.distanceMiles, 5523);
}

TEST(LongPathGeometry, TheOtherWayRoundTheWorld) {
    struct {
        float toLatitude, toLongitude;
        float azimuth, distance;
    } cases[] = {{51.5f, .1f, 224, 20586}, {35.7f, -139.7f, 135, 19104}, {-33.9f, -18.4f, 279, 15723},
                 {44.5f, 100, 270, 24854}};
    for (const auto& c : cases) {
        const PathEnds ends{{"", 44.5f, 100}, {"", c.toLatitude, c.toLongitude}};
        const PathGeometry shortPath = computePathGeometry(ends);
        const PathGeometry longPath = computePathGeometry(ends, PathKind::Long);
        EXPECT_EQ(longPath.azimuthDeg, c.azimuth) << c.toLatitude;
        EXPECT_EQ(longPath.distanceMiles, c.distance) << c.toLatitude;
        // 69.041 miles a degree all round: 24854.76 miles less the short path's whole miles.
        EXPECT_EQ(longPath.distanceMiles, std::trunc(24854.76f - shortPath.distanceMiles));
        EXPECT_NEAR(longPath.centralAngleRad, 6.2832 - shortPath.centralAngleRad, 1e-6);
    }
}

}  // namespace
}  // namespace zorcast
