#include "report/path_summary.h"

#include "support/forecast_fixtures.h"
#include "support/memory_console.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

constexpr const char* londonSummary[] = {
    "        RADIO PATH FROM MY STATION TO LONDON",
    "        LONGITUDE/LATITUDE:  44.5  100  TO  51.5  .1 ",
    "        PATH AZIMUTH IS 44 DEGREES TRUE, 4268 STAT. MILES DISTANCE",
    "        03/21/90: A-INDEX 10 / SOLAR FLUX 150 / SUN-SPOT # 104.47 ",
    "        SOLAR ACTIVITY (0-4) 2 / POLAR K-INDEX 3 ",
    "        ESTIMATED OVERALL SIGNAL QUALITY: RELATIVELY FAIR, 55 %",
};

std::string padded(const char* line) {
    std::string row = line;
    row.resize(80, ' ');
    return row;
}

TEST(PathSummary, ShowsTheSixLinesOfTheLondonExampleInLightRedOnBlack) {
    MemoryConsole screen;
    screen.setColours(Colour::Cyan, Colour::Black);
    showPathSummary(screen, testing::londonForecast());
    for (int r = 0; r < 6; ++r) EXPECT_EQ(screen.rowText(r + 1), padded(londonSummary[r])) << r + 1;
    EXPECT_EQ(screen.cell(1, 9).foreground, Colour::LightRed);
    EXPECT_EQ(screen.cell(6, 9).background, Colour::Black);
    EXPECT_EQ(screen.cursorRow(), 7);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(PathSummary, QuickForecastShowsItsHeaderInsteadOfThePathLines) {
    Forecast forecast = testing::londonForecast();
    forecast.geometry.azimuthDeg = 45.5f;
    forecast.geometry.distanceMiles = 1200;
    MemoryConsole screen;
    showPathSummary(screen, forecast, SummaryLayout::Quick);
    EXPECT_EQ(screen.trimmedRow(1), "                  *** Q U I C K   F O R C A S T   ***");
    EXPECT_EQ(screen.trimmedRow(2), "        PATH AZIMUTH IS 45.5 DEGREES TRUE, 1200 STAT. MILES DISTANCE");
    EXPECT_EQ(screen.trimmedRow(3).substr(0, 17), "        03/21/90:");
    EXPECT_EQ(screen.cursorRow(), 6);
}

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
