#include "maps/map_sun.h"

#include "propagation/sun_times.h"
#include "text/forecast_date.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zorcast
