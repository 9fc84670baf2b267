#include "propagation/frequency_table.h"

#include "propagation/muf_model.h"
#include "text/table_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zorcast {
namespace {

// The path of the worked example: 44.5 N 100 W to London, mid-June, loss score 40.
struct LondonTable {
    ModelEnds ends = modelEndsOf({{"", 44.5f, 100}, {"", 51.5f, .1f}});
    float sunspotNumber = 104.47f;
    ForecastParameters parameters;
    HourlyTable table;

    explicit LondonTable(float lossScore = 40, float month = 6, float day = 15) {
        parameters.month = month;
        parameters.day = day;
        table = buildHourlyTable(ends, sunspotNumber, lossScore, parameters, -5);
    }
};

// The corrected MUF of a model hour, cut to hundredths as the table keeps it.
float tableMuf(float modelMuf) {
    return static_cast<float>(std::floor(double{static_cast<float>(modelMuf + 1.5 * std::log(double{modelMuf}))} * 100) /
                              100);
}

TEST(HourlyTable, WorkedExampleRowOfHour19) {
    const LondonTable london;
    const HourRow& row = london.table[19];
    // Model hour 18 shows one hour later.
    EXPECT_EQ(tableText(row.mufMHz), "30.90");
    EXPECT_EQ(tableText(row.fotMHz), "26.26");
    EXPECT_EQ(tableText(row.bandHighMHz), "37.30");
    EXPECT_EQ(tableText(row.bandLowMHz), "16.78");
    EXPECT_EQ(row.utcHour, 19);
    EXPECT_EQ(row.localHour, 14);
}

TEST(HourlyTable, RowsHoldTheModelHourBefore) {
    const LondonTable london;
    const auto muf = [&](float hour) {
        return tableMuf(computeHourlyMuf(london.ends, london.sunspotNumber, london.parameters, hour));
    };
    EXPECT_EQ(london.table[0].mufMHz, muf(23));
    EXPECT_EQ(london.table[1].mufMHz, muf(24));
    EXPECT_EQ(london.table[2].mufMHz, muf(1));
    EXPECT_EQ(london.table[23].mufMHz, muf(22));
}

// The table works the control points out once per path; every hour must
// still be exactly what the model gives when asked afresh.
TEST(HourlyTable, MatchesTheModelEvaluatedAfreshBitForBit) {
    std::mt19937 random(1990);
    std::uniform_real_distribution<float> latitude(-90, 90), longitude(-180, 180), flux(65, 435), loss(1, 98);
    std::uniform_int_distribution<int> month(1, 12), day(1, 31);
    for (int i = 0; i < 500; ++i) {
        const float fromLatitude = latitude(random);
        const float fromLongitude = longitude(random);
        const ModelEnds ends =
            modelEndsOf({{"", fromLatitude, fromLongitude}, {"", latitude(random), longitude(random)}});
        const float sunspotNumber = flux(random) - 65;
        const float lossScore = loss(random);
        ForecastParameters p;
        p.month = static_cast<float>(month(random));
        p.day = static_cast<float>(day(random));
        const HourlyTable table = buildHourlyTable(ends, sunspotNumber, lossScore, p, 0);
        const MufModel once = prepareMufModel(ends, sunspotNumber, p);
        for (int hour = 1; hour <= 24; ++hour) {
            const float fresh = computeHourlyMuf(ends, sunspotNumber, p, static_cast<float>(hour));
            ASSERT_EQ(evaluateMufModel(once, static_cast<float>(hour)), fresh) << "path " << i << " hour " << hour;
            ASSERT_EQ(table[(hour + 1) % 24].mufMHz, tableMuf(fresh)) << "path " << i << " hour " << hour;
        }
    }
}

// FOT, band high and band low follow from the MUF of the row by their own
// rounding rules: the floor of 85 percent, the cut upper share, the floor of
// the lower share of the FOT.
TEST(HourlyTable, FotAndBandFollowTheMufOfTheirRow) {
    for (float loss : {1.0f, 40.0f, 97.0f}) {
        const LondonTable london(loss, 12, 1);
        const double upperShare = std::pow((98 - double{loss}) / 98, 3) + 1;
        const double lowerShare = std::sqrt(double{loss} / 98);
        for (const HourRow& row : london.table) {
            const double muf = row.mufMHz;
            EXPECT_EQ(row.fotMHz, static_cast<float>(std::floor(muf * 85) / 100));
            EXPECT_EQ(row.bandHighMHz, static_cast<float>(std::floor(upperShare * muf * 100) / 100));
            EXPECT_EQ(row.bandLowMHz, static_cast<float>(std::floor(lowerShare * muf * 85) / 100));
        }
    }
}

}  // namespace
}  // namespace zorcast
