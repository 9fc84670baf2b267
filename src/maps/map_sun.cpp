#include "maps/map_sun.h"

#include "propagation/sun_times.h"
#include "text/forecast_date.h"

#include <cmath>
#include <numbers>

namespace zorcast {
namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr double civilTwilightDeg = -6;

int lightOfElevation(double elevationDeg) { return elevationDeg >= 0 ? 0 : elevationDeg >= civilTwilightDeg ? 1 : 2; }

// The cosine of the sun's zenith angle at each threshold, and how near to
// one the cosine by the angle-difference rule must come before the
// elevation itself is worked out: far above the some 1e-14 by which the two
// ways of rounding part, so the light is always the elevation's.
const double cosZenithAtHorizon = cosZenithAtElevation(0);
const double cosZenithAtCivilTwilight = cosZenithAtElevation(civilTwilightDeg);
constexpr double thresholdMargin = 1e-9;

}  // namespace

std::optional<MapSun> MapSun::at(const ForecastParameters& parameters, int utcHour) {
    const std::optional<CalendarDate> date = calendarDay(parameters.forecastDate);
    if (!date) return std::nullopt;
    MapSun sun;
    sun.minutesUtc_ = utcHour * 60 + 30;  // the hour's middle, as the hours' light is taken
    const double minutes = sun.minutesUtc_;
    sun.sun_ = sunHourAngle(sunPosition(date->year, date->month, date->day, minutes));
    const SubsolarPoint overhead = subsolarPoint(date->year, date->month, date->day, minutes);
    sun.subsolar_ = GeoPoint{static_cast<float>(overhead.latitude), static_cast<float>(overhead.westLongitude)};
    // The terminator is the great circle a quarter of the way round the
    // world from the subsolar point: each point 90 degrees from it, a
    // degree of bearing apart.
    const double sunLatitude = overhead.latitude * degree;
    const double sunEast = -overhead.westLongitude * degree;
    for (int bearing = 0; bearing <= 360; ++bearing) {
        const double theta = bearing * degree;
        const double latitude = std::asin(std::cos(sunLatitude) * std::cos(theta));
        const double east = sunEast + std::atan2(std::sin(theta) * std::cos(sunLatitude),
                                                 -std::sin(sunLatitude) * std::sin(latitude));
        const double west = -std::remainder(east / degree, 360.0);
        sun.terminator_.push_back(GeoPoint{static_cast<float>(latitude / degree), static_cast<float>(west)});
    }
    return sun;
}

int MapSun::lightAt(double latitude, double westLongitude) const {
    return lightOfElevation(sunElevationDeg(sun_.position, latitude, westLongitude));
}

int MapSun::lightAt(const ZenithObserver& place) const {
    const double cosZenith = sunCosZenith(sun_, place);
    if (std::abs(cosZenith - cosZenithAtHorizon) < thresholdMargin ||
        std::abs(cosZenith - cosZenithAtCivilTwilight) < thresholdMargin) {
        return lightOfElevation(sunElevationDeg(sun_.position, place.place));
    }
    return cosZenith > cosZenithAtHorizon ? 0 : cosZenith > cosZenithAtCivilTwilight ? 1 : 2;
}

}  // namespace zorcast
