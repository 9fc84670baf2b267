#include "report/svg_chart.h"

#include "support/forecast_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace zorcast {
namespace {

// The value of the first attribute of the name at or after the place in the text.
std::string attribute(const std::string& svg, std::size_t at, const std::string& name) {
    const std::size_t start = svg.find(name + "=\"", at) + name.size() + 2;
    return svg.substr(start, svg.find('"', start) - start);
}

TEST(SvgChart, TheClocksHourIsMarkedAboveItsLabelOnTheAxis) {
    const Forecast forecast = testing::londonForecast();
    EXPECT_EQ(svgChart(forecast, 0).find("NOW"), std::string::npos);
    EXPECT_EQ(svgChart(forecast, 0, -1).find("NOW"), std::string::npos);
    for (int hour : {0, 6, 23}) {
        const std::string svg = svgChart(forecast, 0, hour);
        const std::size_t mark = svg.find("<g class=\"now\">");
        ASSERT_NE(mark, std::string::npos);
        EXPECT_EQ(svg.find("<g class=\"now\">", mark + 1), std::string::npos);
        // The axis labels every second hour; the mark stands on the label's x or halfway to the next.
        const int labelled = hour - hour % 2;
        const std::size_t label = svg.find("y=\"470\" text-anchor=\"middle\">" + std::to_string(labelled) + "<");
        ASSERT_NE(label, std::string::npos);
        const double labelX = std::stod(attribute(svg, svg.rfind("<text", label), "x"));
        const double markX = std::stod(attribute(svg, mark, "x1"));
        EXPECT_NEAR(markX - labelX, (hour % 2) * 690.0 / 23, 0.01) << hour;
        EXPECT_EQ(attribute(svg, mark, "x1"), attribute(svg, mark, "x2"));
    }
}

}  // namespace
}  // namespace zorcast
