#include "report/screen_table.h"

#include "console/memory_console.h"
#include "report/path_summary.h"
#include "support/forecast_fixtures.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

struct ShownTable {
    ForecastState state;
    MemoryConsole screen;

    explicit ShownTable(float daylightInForce = 0, ReportMode mode = ReportMode::SinglePath) {
        testing::fillLondonForecast(state);
        state.parameters.daylightInForce = daylightInForce;
        state.reportMode = mode;
        showPathSummary(screen, state);
        showFrequencyTable(screen, state);
    }
};

TEST(ScreenTable, StandsOnThirteenRowsBelowOneEmptyRow) {
    ShownTable t;
    EXPECT_EQ(t.screen.trimmedRow(7), "");
    EXPECT_EQ(t.screen.rowText(8), " UTC    LST    BANDWIDTH    MUF    FOT    UTC    LST    BANDWIDTH    MUF    FOT ");
    const HourlyTable& table = t.state.table;
    for (int r = 0; r < 12; ++r) {
        const HourRow& left = table[r];
        const HourRow& right = table[r + 12];
        const std::string expected = left.utcLabel + "  " + left.localLabel + "  " + left.bandLow + "-" +
                                     left.bandHigh + "  " + left.muf + "  " + left.fot + "  " + right.utcLabel +
                                     "  " + right.localLabel + "  " + right.bandLow + "-" + right.bandHigh + "  " +
                                     right.muf + "  " + right.fot;
        ASSERT_EQ(expected.size(), 80u);
        EXPECT_EQ(t.screen.rowText(9 + r), expected) << "row " << r;
    }
    EXPECT_EQ(t.screen.rowText(9).substr(0, 12), " 0:00  19:00");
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
    EXPECT_EQ(t.screen.cell(8, 1).foreground, LightGreen);
    EXPECT_EQ(t.screen.cell(8, 80).background, LightBlue);
    EXPECT_EQ(t.screen.cell(9, 1).foreground, Yellow);
    EXPECT_EQ(t.screen.cell(20, 80).background, LightBlue);
    EXPECT_EQ(t.screen.cell(7, 1).background, Black);
    EXPECT_EQ(t.screen.foreground(), Yellow);
    EXPECT_EQ(t.screen.background(), LightBlue);
}

TEST(ScreenTable, GeneralReportGoesBackToWhiteOnBlack) {
    ShownTable t(0, ReportMode::GeneralReport);
    EXPECT_EQ(t.screen.foreground(), White);
    EXPECT_EQ(t.screen.background(), Black);
}

TEST(ScreenTable, LocalColumnHeading) {
    for (float daylight : {1.0f, 2.0f}) {
        ShownTable t(daylight);
        EXPECT_EQ(t.screen.rowText(8),
                  " UTC    LDT    BANDWIDTH    MUF    FOT    UTC    LDT    BANDWIDTH    MUF    FOT ");
    }
}

}  // namespace
}  // namespace zorcast
