#include "report/sun_at_ends.h"

#include "text/forecast_date.h"

#include <cstdio>

namespace zorcast {
namespace {

// The sun's centre this far below the horizon is the end of civil twilight;
// its upper edge at the horizon, with refraction, is sunrise and sunset.
constexpr double civilTwilightDeg = -6;
constexpr double horizonDeg = -0.833;

std::string eventText(SunEvents::Day day, int minutes) {
    if (day == SunEvents::Day::PolarDay) return "polar day";
    if (day == SunEvents::Day::PolarNight) return "polar night";
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60 % 100, minutes % 60);
    return text;
}

std::array<HourLight, 24> hourLights(const CalendarDate& date, const NamedPlace& end) {
    std::array<HourLight, 24> lights{};
    for (int hour = 0; hour < 24; ++hour) {
        const double elevation = sunElevationDeg(date.year, date.month, date.day, hour * 60 + 30, end.latitude, end.longitude);
        lights[static_cast<std::size_t>(hour)] =
            elevation > horizonDeg ? HourLight::Day : elevation > civilTwilightDeg ? HourLight::Twilight : HourLight::Dark;
    }
    return lights;
}

}  // namespace

std::optional<SunAtEnds> sunAtEnds(const Forecast& forecast) {
    const std::optional<CalendarDate> date = calendarDay(forecast.parameters.forecastDate);
    if (!date) return std::nullopt;
    SunAtEnds sun;
    const NamedPlace& from = forecast.ends.from;
    const NamedPlace& to = forecast.ends.to;
    sun.from = computeSunEvents(date->year, date->month, date->day, from.latitude, from.longitude);
    sun.to = computeSunEvents(date->year, date->month, date->day, to.latitude, to.longitude);
    sun.fromHours = hourLights(*date, from);
    sun.toHours = hourLights(*date, to);
    return sun;
}

std::string sunriseText(const SunEvents& e) { return eventText(e.sunriseDay, e.sunriseMinutes); }
std::string sunsetText(const SunEvents& e) { return eventText(e.sunsetDay, e.sunsetMinutes); }
std::string civilDawnText(const SunEvents& e) { return eventText(e.civilDawnDay, e.civilDawnMinutes); }
std::string civilDuskText(const SunEvents& e) { return eventText(e.civilDuskDay, e.civilDuskMinutes); }

}  // namespace zorcast
