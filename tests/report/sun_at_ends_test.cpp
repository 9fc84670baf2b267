#include "report/sun_at_ends.h"

#include "propagation/sun_times.h"
#include "text/forecast_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace zorcast {
namespace {

// The light of an hour as the sun's elevation at its middle tells it.
HourLight lightByElevation(const CalendarDate& date, int hour, float latitude, float westLongitude) {
    const double elevation = sunElevationDeg(date.year, date.month, date.day, hour * 60 + 30, latitude, westLongitude);
    return elevation > -0.833 ? HourLight::Day : elevation > -6 ? HourLight::Twilight : HourLight::Dark;
}

Forecast forecastTo(const std::string& date, float latitude, float westLongitude) {
    Forecast forecast;
    forecast.parameters.forecastDate = date;
    forecast.ends.from = {"HOME", 44.98f, 93.27f};
    forecast.ends.to = {"THERE", latitude, westLongitude};
    return forecast;
}

// The longitudes west on the parallel where the sun stands at the
// elevation in the hour: each step of a degree where it crosses, halved down
// to the float before the crossing.
std::vector<float> longitudesAtElevation(const CalendarDate& date, int hour, float latitude, double elevationDeg) {
    const auto above = [&](double west) {
        return sunElevationDeg(date.year, date.month, date.day, hour * 60 + 30, latitude, west) > elevationDeg;
    };
    std::vector<float> found;
    for (double west = -180; west < 180; ++west) {
        double low = west, high = west + 1;
        if (above(low) == above(high)) continue;
        for (int step = 0; step < 60; ++step) {
            const double middle = (low + high) / 2;
            (above(middle) == above(low) ? low : high) = middle;
        }
        found.push_back(static_cast<float>(low));
    }
    return found;
}

// Each hour's light is what the elevation gives, over the globe and at the
// float latitudes on either side of sunrise's and civil twilight's edges,
// where a light worked out another way would first part from it.
TEST(SunAtEnds, EachHoursLightIsTheElevations) {
    for (const char* text : {"03/21/26", "06/21/26", "09/23/26", "12/23/26", "02/29/24"}) {
        const CalendarDate date = *calendarDay(text);
        int edges = 0;
        for (float west = -180; west <= 180; west += 7.5f) {
            for (float latitude = -90; latitude <= 90; latitude += 2.25f) {
                const std::optional<SunAtEnds> sun = sunAtEnds(forecastTo(text, latitude, west));
                ASSERT_TRUE(sun.has_value());
                for (int hour = 0; hour < 24; ++hour) {
                    ASSERT_EQ(sun->toHours[static_cast<std::size_t>(hour)], lightByElevation(date, hour, latitude, west))
                        << text << " " << latitude << "," << west << " hour " << hour;
                }
            }
        }
        for (const float latitude : {-66.0f, -40.5f, 0.0f, 23.5f, 51.5f, 70.25f}) {
            for (int hour = 0; hour < 24; hour += 5) {
                for (const double edge : {-0.833, -6.0}) {
                    for (float west : longitudesAtElevation(date, hour, latitude, edge)) {
                        ++edges;
                        for (int step = 0; step < 3; ++step) west = std::nextafter(west, -400.0f);
                        for (int step = 0; step < 7; ++step, west = std::nextafter(west, 400.0f)) {
                            const std::optional<SunAtEnds> sun = sunAtEnds(forecastTo(text, latitude, west));
                            ASSERT_EQ(sun->toHours[static_cast<std::size_t>(hour)],
                                      lightByElevation(date, hour, latitude, west))
                                << text << " " << latitude << "," << west << " hour " << hour;
                        }
                    }
                }
            }
        }
        EXPECT_GT(edges, 0) << text;
    }
}

}  // namespace
}  // namespace zorcast
