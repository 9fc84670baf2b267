/*
 * Draws the path summary and the hourly table on an in-memory console and checks text, colours and
 * cursor cell by cell. Rows and columns count from 1 on an 80-column screen. The two drawing calls
 * depend on their order: the summary leaves the cursor on row 7, and the table continues from
 * there, so every table row number here rests on the summary's six lines.
 */
#include "dialogue/forecast_screen.h"

#include "support/forecast_fixtures.h"
#include "support/memory_console.h"
#include "text/hour_text.h"
#include "text/table_text.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

struct ShownTable {
    Forecast forecast = testing::londonForecast();
    MemoryConsole screen;

    // Only the parameter changes; the hours already in the fixture's table are not worked out
    // again, so a daylight value affects nothing but what the drawing code reads from it.
    explicit ShownTable(float daylightInForce = 0) {
        forecast.parameters.daylightInForce = daylightInForce;
        showPathSummary(screen, forecast);
        showFrequencyTable(screen, forecast);
    }
};

// The eight five-character fields of a half row, blanks between them as the table sets them.
std::string halfRow(const HourRow& hour) {
    // Widths add up to 5+2+5+2+5+1+5+2+5+2+5 = 39, so two halves and the two blanks between them
    // fill exactly 80 columns.
    return std::string(hourLabel(hour.utcHour)) + "  " + std::string(hourLabel(hour.localHour)) + "  " +
           tableText(hour.bandLowMHz) + "-" + tableText(hour.bandHighMHz) + "  " + tableText(hour.mufMHz) + "  " +
           tableText(hour.fotMHz);
}

TEST(ScreenTable, StandsOnThirteenRowsBelowOneEmptyRow) {
    ShownTable t;
    EXPECT_EQ(t.screen.trimmedRow(7), "");
    EXPECT_EQ(t.screen.rowText(8), " UTC    LST    BANDWIDTH    MUF    FOT    UTC    LST    BANDWIDTH    MUF    FOT ");
    const HourlyTable& table = t.forecast.hours;
    for (int r = 0; r < 12; ++r) {
        // The left half holds hours 0 to 11 and the right half the hour twelve later, so row 9
        // pairs 0 with 12 and row 20 pairs 11 with 23.
        const std::string expected = halfRow(table[r]) + "  " + halfRow(table[r + 12]);
        ASSERT_EQ(expected.size(), 80u);
        EXPECT_EQ(t.screen.rowText(9 + r), expected) << "row " << r;
    }
    EXPECT_EQ(t.screen.rowText(9).substr(0, 12), " 0:00  19:00");
    // Offset 41 is the 39 columns of the left half plus the two blanks, where the right half's UTC
    // label starts.
    EXPECT_EQ(t.screen.rowText(20).substr(41, 5), "23:00");
    EXPECT_EQ(t.screen.trimmedRow(21), "");
}

TEST(ScreenTable, NoLineEndFollowsTheLastRow) {
    ShownTable t;
    EXPECT_EQ(t.screen.cursorRow(), 20);
    EXPECT_EQ(t.screen.cursorColumn(), 80);
}

TEST(ScreenTable, ColoursOfHeaderAndRows) {
    ShownTable t;
    EXPECT_EQ(t.screen.cell(8, 1).foreground, Colour::LightGreen);
    EXPECT_EQ(t.screen.cell(8, 80).background, Colour::LightBlue);
    EXPECT_EQ(t.screen.cell(9, 1).foreground, Colour::Yellow);
    EXPECT_EQ(t.screen.cell(20, 80).background, Colour::LightBlue);
    EXPECT_EQ(t.screen.cell(7, 1).background, Colour::Black);
    // The table leaves its own colours set, so whatever draws next has to choose its colours
    // itself.
    EXPECT_EQ(t.screen.foreground(), Colour::Yellow);
    EXPECT_EQ(t.screen.background(), Colour::LightBlue);
}

TEST(ScreenTable, LocalColumnHeading) {
    for (float daylight : {1.0f, 2.0f}) {
        ShownTable t(daylight);
        EXPECT_EQ(t.screen.rowText(8),
                  " UTC    LDT    BANDWIDTH    MUF    FOT    UTC    LDT    BANDWIDTH    MUF    FOT ");
    }
}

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
    // Starting in another colour shows that the summary sets light red itself.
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
    // Five lines are written here instead of six, so the cursor stops one row higher than after
    // the full summary.
    EXPECT_EQ(screen.cursorRow(), 6);
}

}  // namespace
}  // namespace zorcast
