#include "report/path_summary.h"

#include "support/forecast_fixtures.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

TEST(PathSummary, NegativeValuesAndControlCharactersInNames) {
    Forecast forecast = testing::londonForecast();
    forecast.ends.from.latitude = -33.9f;
    forecast.ends.from.longitude = -18.4f;
    forecast.ends.to.name = "EVIL\x1b]0;pwned\a";
    forecast.lossScore = 105.3f;
    const auto lines = pathSummaryLines(forecast);
    EXPECT_EQ(lines[0], "RADIO PATH FROM MY STATION TO EVIL?]0;pwned?");
    EXPECT_EQ(lines[1], "LONGITUDE/LATITUDE: -33.9 -18.4  TO  51.5  .1 ");
    EXPECT_EQ(lines[5], "ESTIMATED OVERALL SIGNAL QUALITY: RELATIVELY FAIR,-8 %");
}

}  // namespace
}  // namespace zorcast
