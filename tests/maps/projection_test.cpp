#include "maps/projection.h"

#include "maps/coverage_grid.h"
#include "maps/land_outlines.h"
#include "maps/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <random>
#include <vector>

namespace zorcast {
namespace {

TEST(AzimuthalProjection, PutsTheCentreInTheMiddleAndTheAntipodeOnTheRim) {
    const MapProjection map(Projection::Azimuthal, GeoPoint{44.98f, 93.27f});
    const MapPoint centre = map.forward(44.98, 93.27);
    EXPECT_NEAR(centre.x, 0, 1e-6);
    EXPECT_NEAR(centre.y, 0, 1e-6);
    const MapPoint antipode = map.forward(-44.98, 93.27 - 180);
    EXPECT_NEAR(std::hypot(antipode.x, antipode.y), 1, 1e-6);
    // North is up: a place due north lies straight above the centre.
    const MapPoint north = map.forward(60, 93.27);
    EXPECT_NEAR(north.x, 0, 1e-6);
    EXPECT_GT(north.y, 0);
    // East is to the right, with longitude counted west positive.
    EXPECT_GT(map.forward(44.98, 80).x, 0);
}

TEST(AzimuthalProjection, DistanceFromTheCentreIsTheArcToThePlace) {
    const MapProjection map(Projection::Azimuthal, GeoPoint{0, 0});
    // A quarter of the way round the world is half the radius.
    const MapPoint quarter = map.forward(0, -90);
    EXPECT_NEAR(quarter.x, 0.5, 1e-9);
    EXPECT_NEAR(quarter.y, 0, 1e-9);
}

TEST(Projections, InverseUndoesForward) {
    std::mt19937 random(13);
    std::uniform_real_distribution<double> latitude(-85, 85), longitude(-179, 179);
    for (Projection kind : {Projection::Azimuthal, Projection::Equirectangular}) {
        const MapProjection map(kind, GeoPoint{51.5f, 0.1f});
        for (int i = 0; i < 1000; ++i) {
            const double lat = latitude(random);
            const double lon = longitude(random);
            const std::optional<GeoPoint> back = map.inverse(map.forward(lat, lon));
            ASSERT_TRUE(back.has_value());
            EXPECT_NEAR(back->latitude, lat, 1e-3);
            EXPECT_NEAR(std::remainder(back->longitude - lon, 360.0), 0, 1e-3);
        }
        EXPECT_FALSE(map.inverse(MapPoint{1.01, 1.01}).has_value());
    }
}

TEST(CoverageGrid, CellCentresOverTheWholeGlobe) {
    struct {
        double step;
        int rows, columns;
    } cases[] = {{2, 90, 180}, {0.5, 360, 720}, {10, 18, 36}, {7, 26, 52}, {9.5, 19, 38}};
    for (const auto& c : cases) {
        const CoverageGrid grid(c.step);
        EXPECT_EQ(grid.rows(), c.rows) << c.step;
        EXPECT_EQ(grid.columns(), c.columns) << c.step;
        // The cells reach both poles and all the way round.
        EXPECT_EQ(grid.southDeg(grid.rows() - 1), -90) << c.step;
        EXPECT_EQ(grid.eastEdgeEastDeg(grid.columns() - 1), 180) << c.step;
        for (int row = 0; row < grid.rows(); ++row) {
            const double latitude = grid.point(row, 0).latitude;
            EXPECT_LT(latitude, grid.northDeg(row)) << c.step;
            EXPECT_GT(latitude, grid.southDeg(row)) << c.step;
        }
    }
    // Step 7 leaves 5 degrees of latitude and 3 of longitude to its last row and column.
    const CoverageGrid seven(7);
    EXPECT_EQ(seven.point(25, 51).latitude, -87.5f);
    EXPECT_EQ(seven.point(25, 51).longitude, -178.5f);
    const CoverageGrid grid(2);
    EXPECT_EQ(grid.point(0, 0).latitude, 89);
    EXPECT_EQ(grid.point(0, 0).longitude, 179);  // west positive: the cell just east of the antimeridian
    EXPECT_EQ(grid.point(89, 179).latitude, -89);
    EXPECT_EQ(grid.point(89, 179).longitude, -179);
    for (int row : {0, 44, 89}) {
        for (int column : {0, 90, 179}) {
            const GeoPoint p = grid.point(row, column);
            int r = -1;
            int col = -1;
            grid.cellOf(p.latitude, p.longitude, r, col);
            EXPECT_EQ(r, row);
            EXPECT_EQ(col, column);
        }
    }
}

// One pool, batch after batch of every size: each index of each batch once.
TEST(Parallel, EveryIndexIsDoneOnceWhateverTheThreads) {
    for (int threads : {1, 2, 7, 64}) {
        WorkerPool pool(threads);
        for (int count : {0, 1, 2, 1000, 3, 64, 65}) {
            std::vector<std::atomic<int>> done(static_cast<std::size_t>(count));
            pool.run(count, [&](int i) { ++done[static_cast<std::size_t>(i)]; });
            for (const std::atomic<int>& d : done) ASSERT_EQ(d.load(), 1) << threads << " " << count;
        }
    }
}

TEST(LandOutlines, KnowLandFromSea) {
    struct {
        double latitude, westLongitude;
        bool land;
        const char* place;
    } cases[] = {{44.98, 93.27, true, "Minneapolis"},    {51.5, 0.1, true, "London"},
                 {35.7, -139.7, true, "Tokyo"},          {-33.9, -18.4, true, "Cape Town"},
                 {-80, 0, true, "Antarctica"},           {30, 40, false, "the North Atlantic"},
                 {0, 140, false, "the Pacific"},         {-30, -80, false, "the Indian Ocean"},
                 {89, 0, false, "the North Pole's sea"}, {20, -200, false, "the Pacific, past 180"}};
    for (const auto& c : cases) EXPECT_EQ(isLand(c.latitude, c.westLongitude), c.land) << c.place;
}

}  // namespace
}  // namespace zorcast
