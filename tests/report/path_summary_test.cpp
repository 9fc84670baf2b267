#include "report/path_summary.h"

#include "console/memory_console.h"
#include "support/forecast_fixtures.h"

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
    ForecastState state;
    testing::fillLondonForecast(state);
    MemoryConsole screen;
    screen.setColours(Cyan, Black);
    showPathSummary(screen, state);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(screen.rowText(r + 1), padded(londonSummary[r])) << r + 1;
    EXPECT_EQ(screen.cell(1, 9).foreground, LightRed);
    EXPECT_EQ(screen.cell(6, 9).background, Black);
    EXPECT_EQ(screen.cursorRow(), 7);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(PathSummary, DeviceLinesEqualTheScreenLinesWithCrLf) {
    ForecastState state;
    testing::fillLondonForecast(state);
    std::string report;
    writePathSummary(report, state);
    std::string expected;
    for (const char* line : londonSummary) expected += std::string(line) + "\r\n";
    EXPECT_EQ(report, expected);
}

TEST(PathSummary, QuickForecastShowsItsHeaderInsteadOfThePathLines) {
    ForecastState state;
    testing::fillLondonForecast(state);
    state.reportMode = ReportMode::QuickForecast;
    state.path.azimuth = 45.5f;
    state.path.distance = 1200;
    MemoryConsole screen;
    showPathSummary(screen, state);
    EXPECT_EQ(screen.trimmedRow(1), "                  *** Q U I C K   F O R C A S T   ***");
    EXPECT_EQ(screen.trimmedRow(2), "        PATH AZIMUTH IS 45.5 DEGREES TRUE, 1200 STAT. MILES DISTANCE");
    EXPECT_EQ(screen.trimmedRow(3).substr(0, 17), "        03/21/90:");
    EXPECT_EQ(screen.cursorRow(), 6);
}

TEST(PathSummary, NegativeValuesAndControlCharactersInNames) {
    ForecastState state;
    testing::fillLondonForecast(state);
    state.path.fromLatitude = -33.9f;
    state.path.fromLongitude = -18.4f;
    state.path.toName = "EVIL\x1b]0;pwned\a";
    state.path.lossScore = 105.3f;
    const auto lines = pathSummaryLines(state);
    EXPECT_EQ(lines[0], "RADIO PATH FROM MY STATION TO EVIL?]0;pwned?");
    EXPECT_EQ(lines[1], "LONGITUDE/LATITUDE: -33.9 -18.4  TO  51.5  .1 ");
    EXPECT_EQ(lines[5], "ESTIMATED OVERALL SIGNAL QUALITY: RELATIVELY FAIR,-8 %");
}

}  // namespace
}  // namespace zorcast
