#include "report/svg_chart.h"
#include "report/svg_text.h"

#include "support/forecast_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace zorcast {
namespace {

// The value of the first attribute of the name at or after the place in the text.
std::string attribute(const std::string& svg, std::size_t at, const std::string& name) {
    const std::size_t start = svg.find(name + "=\"", at) + name.size() + 2;
    return svg.substr(start, svg.find('"', start) - start);
}

// svgNumber's quick path writes every value as printf's %.1f does: ties of
// the tenths, values that round to a negative zero, and values of every size.
TEST(SvgNumber, WritesEveryValueAsPrintfDoes) {
    const auto printed = [](double value) {
        char text[400];
        std::snprintf(text, sizeof text, "%.1f", value);
        return std::string(text);
    };
    for (const double value : {0.0, -0.0, -0.04, 0.05, 0.15, 0.25, -0.25, 2.5e-7, 999999999.95, 1e9 + 0.05, -1e15,
                               123456.75, -7.45}) {
        EXPECT_EQ(svgNumber(value), printed(value)) << value;
    }
    std::mt19937_64 random(1990);
    for (int i = 0; i < 1000000; ++i) {
        // Values on a grid of fortieths (many exact ties), floats of the charts' sizes, and any bits.
        double value = 0;
        switch (i % 3) {
        case 0: value = static_cast<double>(static_cast<std::int64_t>(random() % 20000001) - 10000000) / 40; break;
        case 1: value = static_cast<float>(static_cast<double>(random() % 2000001) / 7.0 - 100000); break;
        default: {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            if (!std::isfinite(value) || std::fabs(value) > 1e12) continue;
        }
        }
        ASSERT_EQ(svgNumber(value), printed(value)) << value;
    }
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
