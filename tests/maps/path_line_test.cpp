#include "maps/path_line.h"
#include "maps/projection.h"
#include "propagation/great_circle.h"

#include "support/command_line_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorcast {
namespace {

constexpr double degree = std::numbers::pi / 180;

double angleBetween(double lat1, double lon1, double lat2, double lon2) {
    const double c = std::sin(lat1 * degree) * std::sin(lat2 * degree) +
                     std::cos(lat1 * degree) * std::cos(lat2 * degree) * std::cos((lon1 - lon2) * degree);
    return std::acos(std::clamp(c, -1.0, 1.0)) / degree;
}

// Both ways round lie on the one great circle through the ends: every point
// is as far from FROM as along the arc, the short way ends at TO after the
// path's own central angle, the long way after the rest of the turn.
TEST(PathLine, BothWaysLieOnTheGreatCircle) {
    const NamedPlace minneapolis{"W0ZOR", 44.98f, 93.27f};
    for (const NamedPlace& to : {NamedPlace{"TOKYO", 35.7f, -139.7f}, NamedPlace{"CAPE TOWN", -33.9f, -18.4f},
                                 NamedPlace{"LONDON", 51.5f, 0.1f}}) {
        const double central = computePathGeometry({minneapolis, to}).centralAngleRad / degree;
        const std::vector<GeoPoint> shortWay = shortPathPoints(minneapolis, to);
        const std::vector<GeoPoint> longWay = longPathPoints(minneapolis, to);
        ASSERT_GE(shortWay.size(), 2u);
        EXPECT_NEAR(shortWay.front().latitude, minneapolis.latitude, 1e-3);
        EXPECT_NEAR(shortWay.back().latitude, to.latitude, 1e-3) << to.name;
        EXPECT_NEAR(std::remainder(shortWay.back().longitude - to.longitude, 360), 0, 1e-3) << to.name;
        EXPECT_NEAR(std::remainder(longWay.back().longitude - to.longitude, 360), 0, 1e-3) << to.name;
        // Even steps along the arc: the n-th point is n steps from FROM.
        const double step = central / (static_cast<double>(shortWay.size()) - 1);
        for (std::size_t i = 0; i < shortWay.size(); ++i) {
            EXPECT_NEAR(angleBetween(minneapolis.latitude, minneapolis.longitude, shortWay[i].latitude,
                                     shortWay[i].longitude),
                        step * static_cast<double>(i), 0.01)
                << to.name;
        }
        const double longStep = (360 - central) / (static_cast<double>(longWay.size()) - 1);
        for (std::size_t i = 0; i < longWay.size(); ++i) {
            const double along = longStep * static_cast<double>(i);
            EXPECT_NEAR(angleBetween(minneapolis.latitude, minneapolis.longitude, longWay[i].latitude,
                                     longWay[i].longitude),
                        along <= 180 ? along : 360 - along, 0.01)
                << to.name;
        }
    }
}

// The map marks the far end where it lies and names the paths in its json.
TEST(PathLine, TheMapMarksTheFarEnd) {
    testing::BatchRun batch;
    batch.run({"map", "--to", "PM95", "--to-name", "TOKYO", "--hour", "6", "--step", "10", "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("\"to\": {\"name\": \"TOKYO\", \"latitude\": 35.5, \"longitude\": -139"), std::string::npos);
    EXPECT_NE(batch.out.find("\"short_path\": [[44.5, 100], "), std::string::npos);
    EXPECT_NE(batch.out.find("\"long_path\": [[44.5, 100], "), std::string::npos);
    batch.run({"map", "--to", "PM95", "--hour", "6", "--step", "10", "--projection", "equirectangular", "--format", "svg"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    // The equirectangular frame: longitude 139 E at x, latitude 35.5 N at y of the frame's own coordinates.
    const MapProjection projection(Projection::Equirectangular, GeoPoint{44.5f, 100});
    const MapPoint end = projection.forward(35.5, -139);
    const std::size_t circle = batch.out.find("<circle class=\"far-end\" cx=\"");
    ASSERT_NE(circle, std::string::npos);
    const double cx = std::stod(batch.out.substr(circle + 28));
    const std::size_t cyAt = batch.out.find("cy=\"", circle) + 4;
    const double cy = std::stod(batch.out.substr(cyAt));
    // The frame is 800 by 400 in the svg's own units.
    EXPECT_NEAR(cx, (end.x + 1) / 2 * 800, 1.0);
    EXPECT_NEAR(cy, (1 - end.y) / 2 * 400, 1.0);
    EXPECT_NE(batch.out.find("class=\"long-path\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.4\" stroke-dasharray"),
              std::string::npos);
}

}  // namespace
}  // namespace zorcast
