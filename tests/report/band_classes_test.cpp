#include "report/band_chart.h"
#include "report/sun_at_ends.h"
#include "report/svg_chart.h"

#include "support/forecast_fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace zorcast {
namespace {

struct Point {
    double x;
    double y;
};

// The points of the chart's polygons in the order drawn: best, fair, some days.
std::vector<std::vector<Point>> polygons(const std::string& svg) {
    std::vector<std::vector<Point>> all;
    for (std::size_t at = svg.find("<polygon"); at != std::string::npos; at = svg.find("<polygon", at + 1)) {
        const std::size_t start = svg.find("points=\"", at) + 8;
        std::istringstream points(svg.substr(start, svg.find('"', start) - start));
        std::vector<Point> polygon;
        Point p{};
        char comma = 0;
        while (points >> p.x >> comma >> p.y) polygon.push_back(p);
        all.push_back(polygon);
    }
    return all;
}

// The height of each band's line on the chart, by the band's name beside it.
std::map<std::string, double> bandLines(const std::string& svg) {
    std::map<std::string, double> lines;
    for (const AmateurBand& band : amateurBands) {
        const std::string label = std::string("dy=\"4\">") + band.name + "</text>";
        const std::size_t at = svg.find(label);
        if (at == std::string::npos) continue;
        const std::size_t y = svg.rfind("y=\"", at) + 3;
        lines[band.name] = std::stod(svg.substr(y, svg.find('"', y) - y));
    }
    return lines;
}

BandOpening openingOfMark(char mark) {
    switch (mark) {
    case '#': return BandOpening::Best;
    case '+': return BandOpening::Fair;
    case ':': return BandOpening::SomeDays;
    case '.': return BandOpening::BelowUsableRange;
    default: return BandOpening::Closed;
    }
}

// The chart shades the usable range in the grid's classes: at every hour,
// the band's line crosses the area of the class the grid gives it.
TEST(BandClasses, TheChartAndTheGridAgreeForEveryBandAndHour) {
    const PathEnds tokyo{{"MY STATION", 44.5f, 100}, {"TOKYO", 35.7f, -139.7f}};
    const Forecast tokyoForecast = computeForecast(testing::marchParameters(), tokyo, testing::myStation().timeZoneOffset);
    for (const Forecast& forecast : {testing::londonForecast(), tokyoForecast}) {
        const std::string svg = svgChart(forecast, 0);
        const std::vector<std::vector<Point>> areas = polygons(svg);
        ASSERT_EQ(areas.size(), 3u);
        for (const std::vector<Point>& area : areas) ASSERT_EQ(area.size(), 48u);
        const std::map<std::string, double> lines = bandLines(svg);
        ASSERT_GE(lines.size(), 8u);
        const std::string grid = bandChartText(forecast, false);
        for (const auto& [name, y] : lines) {
            const std::size_t row = grid.find("\n" + name + " ");
            ASSERT_NE(row, std::string::npos) << name;
            const std::string line = grid.substr(row + 1, grid.find('\n', row + 1) - row - 1);
            for (int hour = 0; hour < 24; ++hour) {
                const std::size_t column = 6 + 3 * static_cast<std::size_t>(hour);
                const BandOpening gridClass = openingOfMark(column < line.size() ? line[column] : ' ');
                std::set<BandOpening> chartClasses;
                const BandOpening order[] = {BandOpening::Best, BandOpening::Fair, BandOpening::SomeDays};
                for (int a = 0; a < 3; ++a) {
                    const double top = areas[a][static_cast<std::size_t>(hour)].y;
                    const double bottom = areas[a][static_cast<std::size_t>(47 - hour)].y;
                    if (y >= top - 0.05 && y <= bottom + 0.05) chartClasses.insert(order[a]);
                }
                if (chartClasses.empty()) {
                    chartClasses.insert(y > areas[0][static_cast<std::size_t>(47 - hour)].y ? BandOpening::BelowUsableRange
                                                                                           : BandOpening::Closed);
                }
                EXPECT_TRUE(chartClasses.contains(gridClass)) << name << " at " << hour << " UTC";
            }
        }
    }
}

}  // namespace
}  // namespace zorcast

namespace zorcast {
namespace {

// The greyline hours are those in which both ends lie between civil dawn and
// an hour after sunrise, or between an hour before sunset and civil dusk.
// London and Cape Town on the March equinox of 1990 (the almanac: London
// dawn 05:29, sunrise 06:02, sunset 18:13, dusk 18:47 UTC; Cape Town dawn
// 04:31, sunrise 04:55, sunset 17:05, dusk 17:29 UTC) meet at 05 and 17 UTC;
// London and New York never do that day.
TEST(Greyline, HoursWhenBothEndsAreInTheGreyline) {
    struct Case {
        NamedPlace from;
        NamedPlace to;
        std::vector<int> hours;
    };
    const Case cases[] = {
        {{"LONDON", 51.5f, 0.1f}, {"CAPE TOWN", -33.9f, -18.4f}, {5, 17}},
        {{"LONDON", 51.5f, 0.1f}, {"NEW YORK", 40.7f, 74.0f}, {}},
        {{"LONDON", 51.5f, 0.1f}, {"LONDON", 51.5f, 0.1f}, {5, 6, 7, 17, 18}},  // 07:00-07:02 is in it
    };
    for (const Case& c : cases) {
        const Forecast forecast = computeForecast(testing::marchParameters(), {c.from, c.to}, 0);
        const std::optional<SunAtEnds> sun = sunAtEnds(forecast);
        ASSERT_TRUE(sun.has_value());
        std::vector<int> hours;
        for (int hour = 0; hour < 24; ++hour) {
            if (sun->greyline[static_cast<std::size_t>(hour)]) hours.push_back(hour);
        }
        EXPECT_EQ(hours, c.hours) << c.from.name << " to " << c.to.name;
    }
}

}  // namespace
}  // namespace zorcast
