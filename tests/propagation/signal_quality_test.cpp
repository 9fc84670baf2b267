#include "propagation/signal_quality.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

struct SunspotCase {
    float solarFlux;
    float sunspotNumber;
};

class SunspotNumberTest : public ::testing::TestWithParam<SunspotCase> {};

TEST_P(SunspotNumberTest, IsTheRootCutToHundredths) {
    EXPECT_EQ(computeSunspotNumber(GetParam().solarFlux), GetParam().sunspotNumber);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheFluxRange, SunspotNumberTest,
                         ::testing::Values(SunspotCase{65, 0}, SunspotCase{70, 6.79f}, SunspotCase{100, 45.66f},
                                           SunspotCase{150, 104.47f}, SunspotCase{200, 157.68f},
                                           SunspotCase{300, 252.2f}, SunspotCase{435, 362.69f}));

struct QualityCase {
    const char* what;
    ForecastParameters parameters;
    float fromLatitude, toLatitude, azimuth, distance;
    float lossScore;  // to the hundredth
    const char* qualityText;
    int percent;
};

ForecastParameters parameters(float flux, float a, float k, float activity, float field, const char* prefix) {
    ForecastParameters p;
    p.solarFlux = flux;
    p.aIndex = a;
    p.kIndex = k;
    p.solarActivity = activity;
    p.geomagneticField = field;
    p.conditionPrefix = prefix;
    return p;
}

class SignalQualityTest : public ::testing::TestWithParam<QualityCase> {};

TEST_P(SignalQualityTest, GivesLossScoreWordAndPercent) {
    const QualityCase& c = GetParam();
    const SignalQuality quality =
        computeSignalQuality(c.parameters, c.fromLatitude, c.toLatitude, c.azimuth, c.distance);
    EXPECT_NEAR(quality.lossScore, c.lossScore, 0.01) << c.what;
    EXPECT_EQ(quality.qualityText, c.qualityText) << c.what;
    EXPECT_EQ(qualityPercent(quality.lossScore), c.percent) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SignalQualityTest,
    ::testing::Values(
        QualityCase{"London from 44.5 N", parameters(150, 10, 3, 2, 4, "RELATIVELY "), 44.5f, 51.5f, 44, 4268,
                    43.37f, "RELATIVELY FAIR", 55},
        QualityCase{"quick forecast southward", parameters(120, 5, 4, 1, 3, "UNSTABLE-"), 44.5f, 44.5f, 180, 1000,
                    44.92f, "UNSTABLE-FAIR", 54},
        QualityCase{"quick forecast northward", parameters(120, 5, 4, 1, 3, "UNSTABLE-"), 44.5f, 44.5f, 0, 1000,
                    46.11f, "UNSTABLE-FAIR", 52},
        QualityCase{"best inputs", parameters(435, 0, 0, 0, 5, "CLEAR-"), 44.5f, 44.5f, 0, 0, 1, "CLEAR-EXCELLENT",
                    98},
        QualityCase{"25000 typed miles", parameters(65, 0, 0, 4, 0, "VERY UNSTABLE-"), 44.5f, 44.5f, 0, 25000, 90,
                    "VERY UNSTABLE-DEAD", 8},
        QualityCase{"25000 typed miles, K 9", parameters(65, 0, 9, 4, 0, "VERY UNSTABLE-"), 44.5f, 44.5f, 0, 25000,
                    105.31f, "VERY UNSTABLE-DEAD", -8}));

TEST(QualityWord, BoundariesAreStrict) {
    // The best inputs give a loss score of exactly 1; the A index moves the word.
    struct { float aIndex; const char* word; } cases[] = {
        {18.9f, "CLEAR-EXCELLENT"}, {19, "CLEAR-GOOD"}, {39, "CLEAR-FAIR"}, {59, "CLEAR-POOR"}, {79, "CLEAR-DEAD"}};
    for (const auto& c : cases) {
        const SignalQuality quality =
            computeSignalQuality(parameters(435, c.aIndex, 0, 0, 5, "CLEAR-"), 44.5f, 44.5f, 0, 0);
        EXPECT_EQ(quality.lossScore, 1);
        EXPECT_EQ(quality.qualityText, c.word) << c.aIndex;
    }
}

TEST(KWeighting, AnEquatorialFromEndCountsAsNorthern) {
    const ForecastParameters p = parameters(100, 0, 9, 2, 3, "UNSTABLE-");
    const SignalQuality southward = computeSignalQuality(p, 0, -30, 180, 0);
    const SignalQuality northward = computeSignalQuality(p, 0, -30, 0, 0);
    // Southward from the equator the K index is halved by sin 30: the path scores 4.5 less.
    EXPECT_NEAR(northward.lossScore - southward.lossScore, 4.5, 1e-4);
}

}  // namespace
}  // namespace zorcast
