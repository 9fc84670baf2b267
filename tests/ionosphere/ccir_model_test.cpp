#include "ionosphere/ccir_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorcast {
namespace {

constexpr double amateurBandsMhz[] = {1.9, 3.65, 5.36, 7.1, 10.12, 14.17, 18.12, 21.22, 24.94, 28.85, 50.2};

CcirPathRequest requestOf(double fromLat, double fromLon, double toLat, double toLon, int month, double ssn,
                          PathKind path = PathKind::Short) {
    CcirPathRequest r;
    r.fromLatitudeDeg = fromLat;
    r.fromLongitudeDeg = fromLon;
    r.toLatitudeDeg = toLat;
    r.toLongitudeDeg = toLon;
    r.month = month;
    r.sunspotNumber = ssn;
    r.path = path;
    return r;
}

// The circuit MUF against the reference engine (VOACAP, method 30, CCIR
// maps, 3 degrees' least take-off), within 5 % or 0.5 MHz.
struct ReferenceMuf {
    const char* path;
    CcirPathRequest request;
    int hourUtc;
    double mufMhz;
    double tolerance;
};

class ReferenceMufTest : public ::testing::TestWithParam<ReferenceMuf> {};

TEST_P(ReferenceMufTest, AgreesWithTheReferenceEngine) {
    const ReferenceMuf& c = GetParam();
    const CcirForecast forecast = computeCcirForecast(c.request, {});
    const double ours = forecast.hours[c.hourUtc].mufMhz;
    EXPECT_NEAR(ours, c.mufMhz, std::max(c.tolerance * c.mufMhz, 0.5)) << c.path << " at " << c.hourUtc << " UTC";
}

const CcirPathRequest munichStuttgart = requestOf(48.14, 11.58, 48.78, 9.18, 1, 10);
const CcirPathRequest madridRome = requestOf(40.42, -3.70, 41.90, 12.50, 3, 0);
const CcirPathRequest mcMurdoSouthPole = requestOf(-77.85, 166.67, -89.99, 0, 8, 60);
const CcirPathRequest londonNewYork = requestOf(51.51, -0.13, 40.71, -74.01, 5, 100);
const CcirPathRequest anchorageOslo = requestOf(61.22, -149.90, 59.91, 10.75, 12, 30);
const CcirPathRequest losAngelesTokyo = requestOf(34.05, -118.24, 35.68, 139.69, 2, 90);
const CcirPathRequest tokyoBuenosAiresLong = requestOf(35.68, 139.69, -34.60, -58.38, 5, 60, PathKind::Long);

INSTANTIATE_TEST_SUITE_P(
    ShortLongAndPolarPaths, ReferenceMufTest,
    ::testing::Values(ReferenceMuf{"Munich-Stuttgart", munichStuttgart, 0, 3.6, 0.05},
                      ReferenceMuf{"Munich-Stuttgart", munichStuttgart, 12, 6.7, 0.05},
                      ReferenceMuf{"Madrid-Rome", madridRome, 0, 6.8, 0.05},
                      ReferenceMuf{"Madrid-Rome", madridRome, 6, 8.4, 0.05},
                      ReferenceMuf{"Madrid-Rome", madridRome, 12, 14.2, 0.05},
                      ReferenceMuf{"Madrid-Rome", madridRome, 18, 12.4, 0.05},
                      ReferenceMuf{"McMurdo-South Pole", mcMurdoSouthPole, 0, 8.8, 0.05},
                      ReferenceMuf{"McMurdo-South Pole", mcMurdoSouthPole, 12, 7.9, 0.05},
                      ReferenceMuf{"London-New York", londonNewYork, 0, 17.4, 0.05},
                      ReferenceMuf{"London-New York", londonNewYork, 6, 13.0, 0.05},
                      ReferenceMuf{"London-New York", londonNewYork, 18, 20.1, 0.05},
                      ReferenceMuf{"Anchorage-Oslo", anchorageOslo, 0, 11.0, 0.05},
                      ReferenceMuf{"Anchorage-Oslo", anchorageOslo, 12, 12.4, 0.05},
                      ReferenceMuf{"Los Angeles-Tokyo", losAngelesTokyo, 0, 30.3, 0.05},
                      ReferenceMuf{"Los Angeles-Tokyo", losAngelesTokyo, 12, 11.1, 0.05},
                      ReferenceMuf{"Tokyo-Buenos Aires, long path", tokyoBuenosAiresLong, 12, 28.4, 0.05},
                      ReferenceMuf{"Tokyo-Buenos Aires, long path", tokyoBuenosAiresLong, 18, 20.5, 0.05}));

TEST(CcirPath, LongPathIsTheRestOfTheGreatCircle) {
    const CcirPath shortPath = ccirPathOf(londonNewYork);
    CcirPathRequest longRequest = londonNewYork;
    longRequest.path = PathKind::Long;
    const CcirPath longPath = ccirPathOf(longRequest);
    EXPECT_NEAR(shortPath.distanceKm + longPath.distanceKm, 2 * std::numbers::pi * 6370, 1e-6);
    EXPECT_NEAR(std::fmod(longPath.azimuthDeg - shortPath.azimuthDeg + 360, 360.0), 180, 1e-9);
    EXPECT_NEAR(shortPath.distanceKm, 5570, 5);
    // The long path's middle is the short path's antipode.
    const ControlPoint& shortMiddle = shortPath.controlPoints[2];
    const ControlPoint& longMiddle = longPath.controlPoints[2];
    EXPECT_NEAR(longMiddle.latitudeDeg, -shortMiddle.latitudeDeg, 1e-6);
    EXPECT_NEAR(std::remainder(longMiddle.longitudeDeg - shortMiddle.longitudeDeg, 360.0), 180, 1e-6);
}

TEST(CcirPath, SampleAreasFollowThePathLength) {
    struct Case {
        double toLongitude;
        int areas, points;
    } cases[] = {{10, 1, 1}, {30, 2, 3}, {60, 3, 5}};
    for (const Case& c : cases) {
        const CcirPath path = ccirPathOf(requestOf(0, 0, 0, c.toLongitude, 3, 50));
        EXPECT_EQ(path.areaCount, c.areas) << c.toLongitude;
        EXPECT_EQ(path.controlPointCount, c.points) << c.toLongitude;
        EXPECT_NEAR(path.controlPoints[0].latitudeDeg, 0, 1e-9);
    }
}

// The method looks at a path the same way from either end.
TEST(CcirForecast, IsTheSameFromEitherEnd) {
    for (const PathKind kind : {PathKind::Short, PathKind::Long}) {
        const CcirPathRequest there = requestOf(35.68, 139.69, -34.60, -58.38, 5, 60, kind);
        const CcirPathRequest back = requestOf(-34.60, -58.38, 35.68, 139.69, 5, 60, kind);
        const CcirForecast a = computeCcirForecast(there, amateurBandsMhz);
        const CcirForecast b = computeCcirForecast(back, amateurBandsMhz);
        for (int h = 0; h < 24; ++h) {
            EXPECT_NEAR(a.hours[h].mufMhz, b.hours[h].mufMhz, 1e-6) << h;
            EXPECT_NEAR(a.hours[h].fotMhz, b.hours[h].fotMhz, 1e-6) << h;
        }
    }
}

TEST(CcirForecast, HoursHoldTheirOrderAndShares) {
    const CcirForecast forecast = computeCcirForecast(madridRome, amateurBandsMhz);
    for (const CcirHour& hour : forecast.hours) {
        EXPECT_LT(hour.fotMhz, hour.mufMhz);
        EXPECT_GT(hour.hpfMhz, hour.mufMhz);
        ASSERT_EQ(hour.frequencies.size(), std::size(amateurBandsMhz));
        double previous = 1;
        for (const CcirFrequency& f : hour.frequencies) {
            EXPECT_LE(f.mufDay, previous);
            EXPECT_GE(f.mufDay, 0);
            previous = f.mufDay;
        }
        // Open on half the days at the MUF, on nine in ten at the FOT.
        const CcirMode& setting = *std::find_if(hour.modes, hour.modes + hour.modeCount, [&](const CcirMode& m) {
            return m.layer == hour.mufLayer && m.mufMhz == hour.mufMhz;
        });
        EXPECT_NEAR(mufDayOf(hour.mufMhz, hour.mufMhz, setting.lowerDecileFactor, setting.upperDecileFactor), 0.5,
                    1e-9);
        EXPECT_NEAR(mufDayOf(hour.fotMhz, hour.mufMhz, setting.lowerDecileFactor, setting.upperDecileFactor), 0.9,
                    1e-3);
        EXPECT_NEAR(mufDayOf(hour.hpfMhz, hour.mufMhz, setting.lowerDecileFactor, setting.upperDecileFactor), 0.1,
                    1e-3);
    }
}

TEST(CcirForecast, ModesKeepTheLeastTakeoffAngle) {
    for (const double least : {3.0, 10.0}) {
        CcirPathRequest request = londonNewYork;
        request.minimumTakeoffDeg = least;
        const CcirForecast forecast = computeCcirForecast(request, amateurBandsMhz);
        int lowestF2Hops = 99;
        for (const CcirHour& hour : forecast.hours) {
            ASSERT_GT(hour.modeCount, 0);
            for (int i = 0; i < hour.modeCount; ++i) {
                EXPECT_GE(hour.modes[i].takeoffDeg, least - 0.5);
                if (hour.modes[i].layer == Layer::F2) lowestF2Hops = std::min(lowestF2Hops, hour.modes[i].hopCount);
            }
        }
        EXPECT_EQ(lowestF2Hops, least == 3 ? 2 : 3);
    }
}

TEST(CcirForecast, ShortPathsUseTheELayerByDay) {
    const CcirForecast forecast = computeCcirForecast(madridRome, amateurBandsMhz);
    const CcirHour& noon = forecast.hours[12];
    bool hasE = false, hasF1 = false;
    for (int i = 0; i < noon.modeCount; ++i) {
        hasE |= noon.modes[i].layer == Layer::E;
        hasF1 |= noon.modes[i].layer == Layer::F1;
    }
    EXPECT_TRUE(hasE);
    EXPECT_TRUE(hasF1);
    EXPECT_GT(noon.sporadicEMufMhz, 0);
    // 1.9 MHz at noon over 1364 km rides the one-hop E mode, under the E
    // layer's MUF; 50 MHz, above every mode's MUF, is given the mode that
    // comes nearest: the one of the highest MUF.
    const CcirMode& low = noon.modes[noon.frequencies.front().modeIndex];
    EXPECT_EQ(low.layer, Layer::E);
    EXPECT_EQ(low.hopCount, 1);
    const CcirMode& high = noon.modes[noon.frequencies.back().modeIndex];
    EXPECT_DOUBLE_EQ(high.mufMhz, noon.mufMhz);
}

}  // namespace
}  // namespace zorcast
