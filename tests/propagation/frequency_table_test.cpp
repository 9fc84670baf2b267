#include "propagation/frequency_table.h"

#include "console/number_text.h"
#include "propagation/muf_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zorcast {
namespace {

struct TextCase {
    float value;
    const char* text;
};

class TableTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TableTextTest, IsFiveCharactersRightJustified) {
    EXPECT_EQ(tableText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TableTextTest,
    ::testing::Values(TextCase{30.90f, "30.90"}, TextCase{26.26f, "26.26"}, TextCase{5.25f, " 5.25"},
                      TextCase{.5f, "  .50"}, TextCase{.07f, "  .07"}, TextCase{0, "  .00"}, TextCase{24, "24.00"},
                      TextCase{9.99f, " 9.99"}, TextCase{99.99f, "99.99"}, TextCase{100.5f, "100.5"},
                      TextCase{123.45f, "123.4"}, TextCase{199.99f, "199.9"}, TextCase{1234.5f, " 1234"},
                      TextCase{123456, "*****"}, TextCase{1e9f, "*****"}, TextCase{-5.25f, "-5.24"}));

// The path of the worked example: 44.5 N 100 W to London, mid-June, loss score 40.
struct LondonTable {
    RadioPath path;
    ForecastParameters parameters;
    HourlyTable table;

    LondonTable();
};

RadioPath londonPath() {
    RadioPath path;
    path.fromLatitudeRad = static_cast<float>(44.5 * double{0.0174533f});
    path.fromLongitudeRad = static_cast<float>(100 * double{0.0174533f});
    path.toLatitude = 51.5f;
    path.toLongitude = .1f;
    path.sunspotNumber = 104.47f;
    return path;
}

LondonTable::LondonTable() : path(londonPath()) {
    path.lossScore = 40;
    parameters.month = 6;
    parameters.day = 15;
    buildHourlyTable(path, parameters, table);
}

TEST(HourlyTable, WorkedExampleRowOfHour19) {
    const LondonTable london;
    const HourlyTable& table = london.table;
    // Model hour 18 shows one hour later.
    EXPECT_EQ(table[19].muf, "30.90");
    EXPECT_EQ(table[19].fot, "26.26");
    EXPECT_EQ(table[19].bandHigh, "37.30");
    EXPECT_EQ(table[19].bandLow, "16.78");
}

TEST(HourlyTable, RowsHoldTheModelHourBefore) {
    const LondonTable london;
    const HourlyTable& table = london.table;
    const auto mufText = [&](float hour) {
        const float m = computeHourlyMuf(london.path, london.parameters, hour);
        return tableText(static_cast<float>(std::floor((m + 1.5 * std::log(double{m})) * 100) / 100));
    };
    EXPECT_EQ(table[0].muf, mufText(23));
    EXPECT_EQ(table[1].muf, mufText(24));
    EXPECT_EQ(table[2].muf, mufText(1));
    EXPECT_EQ(table[23].muf, mufText(22));
}

// The table works the control points out once per path; every hour must
// still be exactly what the model gives when asked afresh.
TEST(HourlyTable, MatchesTheModelEvaluatedAfreshBitForBit) {
    std::mt19937 random(1990);
    std::uniform_real_distribution<float> latitude(-90, 90), longitude(-180, 180), flux(65, 435), loss(1, 98);
    std::uniform_int_distribution<int> month(1, 12), day(1, 31);
    for (int i = 0; i < 500; ++i) {
        RadioPath path;
        path.fromLatitudeRad = static_cast<float>(latitude(random) * double{0.0174533f});
        path.fromLongitudeRad = static_cast<float>(longitude(random) * double{0.0174533f});
        path.toLatitude = latitude(random);
        path.toLongitude = longitude(random);
        path.sunspotNumber = flux(random) - 65;
        path.lossScore = loss(random);
        ForecastParameters p;
        p.month = static_cast<float>(month(random));
        p.day = static_cast<float>(day(random));
        HourlyTable table;
        buildHourlyTable(path, p, table);
        const MufModel once = prepareMufModel(path, p);
        for (int hour = 1; hour <= 24; ++hour) {
            const float fresh = computeHourlyMuf(path, p, static_cast<float>(hour));
            ASSERT_EQ(evaluateMufModel(once, static_cast<float>(hour)), fresh) << "path " << i << " hour " << hour;
            const float corrected =
                static_cast<float>(std::floor(double{static_cast<float>(fresh + 1.5 * std::log(double{fresh}))} * 100) / 100);
            ASSERT_EQ(table[(hour + 1) % 24].muf, tableText(corrected)) << "path " << i << " hour " << hour;
        }
    }
}

TEST(HourlyTable, EveryTextIsFiveCharactersAndTheLabelsAreUntouched) {
    RadioPath path = londonPath();
    path.lossScore = 1;
    ForecastParameters p;
    p.month = 12;
    p.day = 1;
    HourlyTable table;
    table[5].utcLabel = " 5:00";
    buildHourlyTable(path, p, table);
    EXPECT_EQ(table[5].utcLabel, " 5:00");
    for (const HourRow& row : table) {
        for (const std::string* text : {&row.muf, &row.fot, &row.bandLow, &row.bandHigh}) EXPECT_EQ(text->size(), 5u);
    }
}

}  // namespace
}  // namespace zorcast

namespace zorcast {
namespace {

// The everyday shortcut must cut exactly where the number text would.
TEST(TableText, AgreesWithTheCutNumberTextOverEveryHundredth) {
    for (int hundredths = 0; hundredths < 10000; ++hundredths) {
        const float value = static_cast<float>(std::floor(hundredths * 1.0) / 100);
        const std::string number =
            formatNumber(static_cast<float>(double{value} + 0.001f), NumberForm::Inner);
        const std::string cut = number.substr(0, number.find('.') + 3);
        const std::string expected = (std::string(5, ' ') + cut).substr(cut.size());
        ASSERT_EQ(tableText(value), expected) << hundredths;
    }
}

}  // namespace
}  // namespace zorcast
