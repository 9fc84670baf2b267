#include "propagation/sun_times.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

namespace zorcast {
namespace {

struct AlmanacCase {
    const char* place;
    int year, month, day;
    double latitude, westLongitude;
    int sunrise, sunset;  // minutes of UTC, as the almanacs publish them (converted from local time)
};

// Published sunrise and sunset for five places and dates (local times of
// the almanac tables turned into UTC); ours must agree within a minute.
TEST(SunEvents, AgreeWithTheAlmanacWithinAMinute) {
    const AlmanacCase cases[] = {
        {"London, June solstice", 2024, 6, 21, 51.5074, 0.1278, 3 * 60 + 43, 20 * 60 + 21},       // 04:43, 21:21 BST
        {"London, December solstice", 2024, 12, 21, 51.5074, 0.1278, 8 * 60 + 4, 15 * 60 + 53},   // 08:04, 15:53 GMT
        {"New York, December solstice", 2024, 12, 21, 40.7128, 74.006, 12 * 60 + 17, 21 * 60 + 32},  // 07:17, 16:32 EST
        {"New York, June solstice", 2024, 6, 20, 40.7128, 74.006, 9 * 60 + 25, 0 * 60 + 31},      // 05:25, 20:31 EDT
        {"Sydney, December solstice", 2024, 12, 21, -33.8688, -151.2093, 18 * 60 + 41, 9 * 60 + 5},  // 05:41, 20:05 AEDT
        {"Tokyo, June solstice", 2024, 6, 21, 35.6762, -139.6503, 19 * 60 + 25, 10 * 60 + 0},    // 04:25, 19:00 JST
        {"Reykjavik, June solstice", 2024, 6, 21, 64.1466, 21.9426, 2 * 60 + 55, 0 * 60 + 3},    // 02:55, 00:03 GMT
    };
    for (const AlmanacCase& c : cases) {
        const SunEvents events = computeSunEvents(c.year, c.month, c.day, c.latitude, c.westLongitude);
        ASSERT_EQ(events.day, SunEvents::Day::Normal) << c.place;
        EXPECT_LE(std::abs(events.sunriseMinutes - c.sunrise), 1) << c.place << " sunrise " << events.sunriseMinutes;
        EXPECT_LE(std::abs(events.sunsetMinutes - c.sunset), 1) << c.place << " sunset " << events.sunsetMinutes;
    }
}

TEST(SunEvents, PolarDayAndNightAreSaidAsSuch) {
    // Tromso: midnight sun in June, polar night with civil twilight at noon in December.
    const SunEvents june = computeSunEvents(2024, 6, 21, 69.6496, -18.956);
    EXPECT_EQ(june.day, SunEvents::Day::PolarDay);
    EXPECT_EQ(june.twilight, SunEvents::Day::PolarDay);
    const SunEvents december = computeSunEvents(2024, 12, 21, 69.6496, -18.956);
    EXPECT_EQ(december.day, SunEvents::Day::PolarNight);
    EXPECT_EQ(december.twilight, SunEvents::Day::Normal);
    EXPECT_LT(december.civilDawnMinutes, 12 * 60);
    EXPECT_GT(december.civilDuskMinutes, 10 * 60);
    // The South Pole in the austral winter: no sun, no twilight.
    const SunEvents pole = computeSunEvents(1990, 7, 4, -90, 0);
    EXPECT_EQ(pole.day, SunEvents::Day::PolarNight);
    EXPECT_EQ(pole.twilight, SunEvents::Day::PolarNight);
    // Reykjavik in June: the sun sets, but civil twilight lasts the night.
    EXPECT_EQ(computeSunEvents(2024, 6, 21, 64.1466, 21.9426).twilight, SunEvents::Day::PolarDay);
}

struct PolarEdgeCase {
    const char* place;
    int year, month, day;
    double latitude, westLongitude;
    SunEvents::Day rise, set;  // Normal where the event happens
    int sunrise, sunset;       // its minute of UTC (about, as the almanacs give them)
};

// At the polar edges the day is judged over the place's own solar day, not
// from the sun at noon of Greenwich: a short day far from Greenwich is a day,
// and the first and last days of the midnight sun keep their single event.
TEST(SunEvents, ThePolarEdgesAreJudgedOnThePlacesOwnDay) {
    using Day = SunEvents::Day;
    const PolarEdgeCase cases[] = {
        {"Utqiagvik, the sun back in January", 2001, 1, 22, 71.2906, 156.7886, Day::Normal, Day::Normal, 22 * 60 + 21,
         22 * 60 + 57},
        {"Pevek, the last short day", 2026, 11, 27, 69.70, -170.30, Day::Normal, Day::Normal, 0 * 60 + 9, 0 * 60 + 42},
        {"Utqiagvik, the first day of the midnight sun", 2026, 5, 10, 71.2906, 156.7886, Day::Normal, Day::PolarDay,
         10 * 60 + 57, 0},
        {"Utqiagvik, the last day of the midnight sun", 2026, 8, 1, 71.2906, 156.7886, Day::PolarDay, Day::Normal, 0,
         10 * 60 + 1},
        {"Utqiagvik, the polar night", 2026, 11, 20, 71.2906, 156.7886, Day::PolarNight, Day::PolarNight, 0, 0},
    };
    for (const PolarEdgeCase& c : cases) {
        const SunEvents events = computeSunEvents(c.year, c.month, c.day, c.latitude, c.westLongitude);
        EXPECT_EQ(events.sunriseDay, c.rise) << c.place;
        EXPECT_EQ(events.sunsetDay, c.set) << c.place;
        if (c.rise == Day::Normal) {
            EXPECT_LE(std::abs(events.sunriseMinutes - c.sunrise), 2) << c.place;
        }
        if (c.set == Day::Normal) {
            EXPECT_LE(std::abs(events.sunsetMinutes - c.sunset), 2) << c.place;
        }
        EXPECT_EQ(events.day, c.rise == Day::Normal || c.set == Day::Normal ? Day::Normal : c.rise) << c.place;
    }
}

std::string eventsText(const SunEvents& e) {
    std::string text;
    for (const int figure : {static_cast<int>(e.day), static_cast<int>(e.twilight), static_cast<int>(e.sunriseDay),
                             static_cast<int>(e.sunsetDay), static_cast<int>(e.civilDawnDay),
                             static_cast<int>(e.civilDuskDay), e.sunriseMinutes, e.sunsetMinutes, e.civilDawnMinutes,
                             e.civilDuskMinutes}) {
        text += std::to_string(figure) + " ";
    }
    return text;
}

// A date's table gives every place the very events of its own search: over
// the globe, at the polar edges, near the poles and at the far longitudes.
TEST(SunDay, GivesEveryPlaceTheEventsOfItsOwnSearch) {
    const int dates[][3] = {{1990, 6, 15}, {2000, 2, 29}, {2026, 3, 20}, {2026, 5, 10}, {2026, 6, 21},
                            {2026, 8, 1},  {2026, 9, 23}, {2026, 11, 27}, {2026, 12, 21}, {2099, 12, 31}};
    std::mt19937 random(25);
    std::uniform_real_distribution<double> anyLatitude(-90, 90);
    std::uniform_real_distribution<double> anyLongitude(-360, 360);
    std::uniform_real_distribution<double> polarEdge(63, 73);
    for (const auto& date : dates) {
        const SunDay day(date[0], date[1], date[2]);
        const auto check = [&](double latitude, double west) {
            ASSERT_EQ(eventsText(day.events(latitude, west)),
                      eventsText(computeSunEvents(date[0], date[1], date[2], latitude, west)))
                << date[0] << "-" << date[1] << "-" << date[2] << " at " << latitude << "," << west;
        };
        for (int i = 0; i < 4000; ++i) check(anyLatitude(random), anyLongitude(random));
        for (int i = 0; i < 4000; ++i) check((i % 2 == 0 ? 1 : -1) * polarEdge(random), anyLongitude(random));
        for (const double latitude : {-90.0, -89.0, -88.99, 0.0, 88.99, 89.0, 89.01, 90.0}) {
            for (const double west : {-360.0, -180.0, 0.0, 93.27, 180.0, 360.0}) check(latitude, west);
        }
    }
}

TEST(SunElevation, HighAtNoonAndBelowAtMidnight) {
    // London at the June solstice: about 62 degrees at noon, below the horizon at midnight.
    EXPECT_NEAR(sunElevationDeg(2024, 6, 21, 12 * 60 + 2, 51.5074, 0.1278), 62.0, 0.3);
    EXPECT_LT(sunElevationDeg(2024, 6, 21, 0, 51.5074, 0.1278), -6);
}

}  // namespace
}  // namespace zorcast
