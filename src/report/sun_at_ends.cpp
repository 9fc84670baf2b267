#include "report/sun_at_ends.h"

#include "text/forecast_date.h"

#include <cmath>

namespace zorcast {
namespace {

// The sun's centre this far below the horizon is the end of civil twilight;
// its upper edge at the horizon, with refraction, is sunrise and sunset.
constexpr double civilTwilightDeg = -6;
constexpr double horizonDeg = -0.833;

std::string eventText(SunEvents::Day day, int minutes) {
    if (day == SunEvents::Day::PolarDay) return "polar day";
    if (day == SunEvents::Day::PolarNight) return "polar night";
    return utcClockText(minutes);
}

bool sameDate(const CalendarDate& a, const CalendarDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// The sun of a date, the same for every place, so made once a date (on each
// thread): where it stands at the middle of each UTC hour, and the table the
// places' events are searched on.
struct DateSun {
    CalendarDate date;
    std::array<SunHourAngle, 24> hours;
    SunDay events;
};

const DateSun& dateSun(const CalendarDate& date) {
    thread_local std::optional<DateSun> cached;
    if (!cached || !sameDate(cached->date, date)) {
        cached.emplace(DateSun{date, {}, SunDay(date.year, date.month, date.day)});
        for (int hour = 0; hour < 24; ++hour) {
            cached->hours[static_cast<std::size_t>(hour)] =
                sunHourAngle(sunPosition(date.year, date.month, date.day, hour * 60 + 30));
        }
    }
    return *cached;
}

HourLight lightAt(double elevationDeg) {
    return elevationDeg > horizonDeg ? HourLight::Day : elevationDeg > civilTwilightDeg ? HourLight::Twilight : HourLight::Dark;
}

// The cosine of the sun's zenith angle at each threshold, and how near to
// one the cosine by the angle-difference rule must come before the
// elevation itself is worked out: far above what the two ways of rounding
// can part them by (some 1e-14), so the light is always the elevation's.
const double cosZenithAtHorizon = cosZenithAtElevation(horizonDeg);
const double cosZenithAtCivilTwilight = cosZenithAtElevation(civilTwilightDeg);
constexpr double thresholdMargin = 1e-9;

std::array<HourLight, 24> hourLights(const DateSun& day, const NamedPlace& end) {
    const ZenithObserver observer = zenithObserver(end.latitude, end.longitude);
    std::array<HourLight, 24> lights{};
    for (std::size_t hour = 0; hour < 24; ++hour) {
        const SunHourAngle& sun = day.hours[hour];
        const double cosZenith = sunCosZenith(sun, observer);
        if (std::abs(cosZenith - cosZenithAtHorizon) < thresholdMargin ||
            std::abs(cosZenith - cosZenithAtCivilTwilight) < thresholdMargin) {
            lights[hour] = lightAt(sunElevationDeg(sun.position, observer.place));
        } else {
            lights[hour] = cosZenith > cosZenithAtHorizon        ? HourLight::Day
                           : cosZenith > cosZenithAtCivilTwilight ? HourLight::Twilight
                                                                  : HourLight::Dark;
        }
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

// The sun at one end on the date.
struct EndSun {
    CalendarDate date;
    float latitude, longitude;
    SunEvents events;
    std::array<HourLight, 24> lights;
};

EndSun endSun(const CalendarDate& date, const NamedPlace& end) {
    const DateSun& day = dateSun(date);
    return {date, end.latitude, end.longitude, day.events.events(end.latitude, end.longitude), hourLights(day, end)};
}

// The FROM end's sun and its greyline hours.
struct FromEndSun {
    EndSun sun;
    std::array<bool, 24> greyline;
};

// The FROM end's sun, the same for every destination of a report: made once
// while the date and the place stay (on each thread).
const FromEndSun& fromEndSun(const CalendarDate& date, const NamedPlace& from) {
    thread_local std::optional<FromEndSun> cached;
    if (!cached || !sameDate(cached->sun.date, date) || cached->sun.latitude != from.latitude ||
        cached->sun.longitude != from.longitude) {
        cached.emplace();
        cached->sun = endSun(date, from);
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            cached->greyline[static_cast<std::size_t>(hour)] = inGreyline(cached->sun.events, hour);
        }
    }
    return *cached;
}

}  // namespace

std::optional<SunAtEnds> sunAtEnds(const Forecast& forecast) {
    const std::optional<CalendarDate> date = calendarDay(forecast.parameters.forecastDate);
    if (!date) return std::nullopt;
    SunAtEnds sun;
    const NamedPlace& from = forecast.ends.from;
    const NamedPlace& to = forecast.ends.to;
    const FromEndSun& fromSun = fromEndSun(*date, from);
    const EndSun toSun = endSun(*date, to);
    sun.from = fromSun.sun.events;
    sun.to = toSun.events;
    sun.fromHours = fromSun.sun.lights;
    sun.toHours = toSun.lights;
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const auto h = static_cast<std::size_t>(hour);
        sun.greyline[h] = fromSun.greyline[h] && inGreyline(sun.to, hour);
    }
    return sun;
}

std::string utcClockText(int minutes) {
    // hh:mm, each two digits: a minute of the day is below 24 hours.
    const int hours = minutes / 60 % 100;
    const int minute = minutes % 60;
    const char text[5] = {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':',
                          static_cast<char>('0' + minute / 10), static_cast<char>('0' + minute % 10)};
    return std::string(text, sizeof text);
}

std::string sunriseText(const SunEvents& e) { return eventText(e.sunriseDay, e.sunriseMinutes); }
std::string sunsetText(const SunEvents& e) { return eventText(e.sunsetDay, e.sunsetMinutes); }
std::string civilDawnText(const SunEvents& e) { return eventText(e.civilDawnDay, e.civilDawnMinutes); }
std::string civilDuskText(const SunEvents& e) { return eventText(e.civilDuskDay, e.civilDuskMinutes); }

}  // namespace zorcast
