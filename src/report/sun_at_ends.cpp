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

constexpr int greylineMinutes = 60;  // the greyline reaches an hour into the day

// Whether the minutes of UTC from start for length meet the window from
// first to last, on a day that wraps at midnight.
bool meets(int start, int length, int first, int last) {
    if (last < first) last += 1440;
    for (const int shift : {-1440, 0, 1440}) {
        if (start < last + shift && first + shift < start + length) return true;
    }
    return false;
}

// Whether an end is in its greyline during the UTC hour.
bool inGreyline(const SunEvents& e, int hour) {
    const int start = hour * 60;
    const bool morning = e.civilDawnDay == SunEvents::Day::Normal && e.sunriseDay == SunEvents::Day::Normal &&
                         meets(start, 60, e.civilDawnMinutes, e.sunriseMinutes + greylineMinutes);
    const bool evening = e.sunsetDay == SunEvents::Day::Normal && e.civilDuskDay == SunEvents::Day::Normal &&
                         meets(start, 60, e.sunsetMinutes - greylineMinutes, e.civilDuskMinutes);
    return morning || evening;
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
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        sun.greyline[static_cast<std::size_t>(hour)] = inGreyline(sun.from, hour) && inGreyline(sun.to, hour);
    }
    return sun;
}

std::string sunriseText(const SunEvents& e) { return eventText(e.sunriseDay, e.sunriseMinutes); }
std::string sunsetText(const SunEvents& e) { return eventText(e.sunsetDay, e.sunsetMinutes); }
std::string civilDawnText(const SunEvents& e) { return eventText(e.civilDawnDay, e.civilDawnMinutes); }
std::string civilDuskText(const SunEvents& e) { return eventText(e.civilDuskDay, e.civilDuskMinutes); }

}  // namespace zorcast
