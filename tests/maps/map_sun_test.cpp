#include "maps/map_sun.h"

#include "propagation/sun_times.h"
#include "text/forecast_date.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorcast {
namespace {

ForecastParameters onDate(const char* date) {
    ForecastParameters parameters;
    parameters.forecastDate = date;
    return parameters;
}

// The terminator is drawn by the sun times' own equations: on every point of
// it the sun stands within half a degree of the horizon, and under the
// subsolar point it stands overhead.
TEST(MapSun, TheTerminatorIsWhereTheSunIsOnTheHorizon) {
    for (const char* date : {"03/21/90", "06/21/24", "12/21/24", "09/23/26"}) {
        for (const int hour : {0, 7, 18}) {
            const std::optional<MapSun> sun = MapSun::at(onDate(date), hour);
            ASSERT_TRUE(sun.has_value());
            const CalendarDate day = *calendarDay(date);
            ASSERT_EQ(sun->terminator().size(), 361u);
            for (const GeoPoint& point : sun->terminator()) {
                EXPECT_NEAR(sunElevationDeg(day.year, day.month, day.day, hour * 60 + 30, point.latitude, point.longitude),
                            0, 0.5)
                    << date << " " << hour << ": " << point.latitude << "," << point.longitude;
            }
            const GeoPoint overhead = sun->subsolar();
            EXPECT_NEAR(sunElevationDeg(day.year, day.month, day.day, hour * 60 + 30, overhead.latitude, overhead.longitude),
                        90, 0.5);
            EXPECT_EQ(sun->lightAt(overhead.latitude, overhead.longitude), 0);
            EXPECT_EQ(sun->lightAt(-overhead.latitude, overhead.longitude + 180), 2);
        }
    }
    EXPECT_FALSE(MapSun::at(onDate("13/45/90"), 0).has_value());
}

// The light of a place worked out once for all hours is the light of its
// elevation everywhere, and above all where the elevation is a hair from
// the horizon or from civil twilight's 6 degrees below it: on the
// terminator, a little either side of it, and along the world's grid.
TEST(MapSun, TheLightOfAPlaceWorkedOutOnceIsTheLightOfItsElevation) {
    int edges = 0;
    for (const char* date : {"03/21/90", "06/21/24", "12/21/24"}) {
        for (const int hour : {0, 11, 23}) {
            const std::optional<MapSun> sun = MapSun::at(onDate(date), hour);
            ASSERT_TRUE(sun.has_value());
            std::vector<GeoPoint> places;
            for (const GeoPoint& point : sun->terminator()) {
                for (const double nudge : {-6.0, -1e-7, 0.0, 1e-7, 6.0}) {
                    places.push_back({static_cast<float>(point.latitude + nudge), point.longitude});
                }
            }
            for (int latitude = -90; latitude <= 90; latitude += 3) {
                for (int west = -180; west <= 180; west += 3) places.push_back({float(latitude), float(west)});
            }
            for (const GeoPoint& place : places) {
                const int light = sun->lightAt(place.latitude, place.longitude);
                EXPECT_EQ(sun->lightAt(zenithObserver(place.latitude, place.longitude)), light)
                    << date << " " << hour << ": " << place.latitude << "," << place.longitude;
                edges += light == 1 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(edges, 1000);  // the twilight band was reached, not only day and night
}

}  // namespace
}  // namespace zorcast
