#include "propagation/sun_times.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorcast {
namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr double sunriseZenithDeg = 90.833;
constexpr double civilZenithDeg = 96;

double julianDay(int year, int month, int day) {
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const double century = std::floor(year / 100.0);
    const double gregorian = 2 - century + std::floor(century / 4);
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + gregorian - 1524.5;
}

// The sun's declination (radians) and the equation of time (minutes) at
// Julian centuries t from J2000.
struct SunPlace {
    double declinationRad;
    double equationOfTimeMinutes;
};

SunPlace sunPlace(double t) {
    const double meanLongitudeDeg = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360);
    const double meanAnomalyDeg = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double m = meanAnomalyDeg * degree;
    const double sinM = std::sin(m);
    const double sin2M = std::sin(2 * m);
    const double centre = sinM * (1.914602 - t * (0.004817 + 0.000014 * t)) + sin2M * (0.019993 - 0.000101 * t) +
                          std::sin(3 * m) * 0.000289;
    const double omega = (125.04 - 1934.136 * t) * degree;
    const double apparentLongitude = (meanLongitudeDeg + centre - 0.00569 - 0.00478 * std::sin(omega)) * degree;
    const double meanObliquityDeg = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
    const double obliquity = (meanObliquityDeg + 0.00256 * std::cos(omega)) * degree;
    const double y = std::pow(std::tan(obliquity / 2), 2);
    const double l0 = meanLongitudeDeg * degree;
    const double equation = y * std::sin(2 * l0) - 2 * eccentricity * sinM + 4 * eccentricity * y * sinM * std::cos(2 * l0) -
                            0.5 * y * y * std::sin(4 * l0) - 1.25 * eccentricity * eccentricity * sin2M;
    return {std::asin(std::sin(obliquity) * std::sin(apparentLongitude)), 4 * equation / degree};
}

double centuries(double jd, double minutes) { return (jd + minutes / 1440 - 2451545.0) / 36525.0; }

// The minutes of UTC of the place's solar noon on the date.
double localNoonMinutes(double jd, double eastLongitude) {
    const double guess = 720 - 4 * eastLongitude;
    return 720 - 4 * eastLongitude - sunPlace(centuries(jd, guess)).equationOfTimeMinutes;
}

// What every search of one place's day shares: the place's own trigonometry,
// and the sun's place at its local noon, where each search starts.
struct DaySearch {
    double jd;
    double noonMinutes;
    SunPlace sunAtNoon;
    double cosDeclinationAtNoon;
    double tanDeclinationAtNoon;
    double eastLongitude;
    double cosLatitude;
    double tanLatitude;
};

// The minutes of UTC when the sun crosses the zenith angle, rising or
// setting; nothing when it does not cross it that day (the cosine of the
// hour angle tells which way: above 1 it stays below, below -1 above). The
// search starts from the sun's place at the local noon, so that a place far
// from Greenwich is judged on its own day.
std::optional<double> crossing(const DaySearch& search, double cosZenith, bool rising, SunEvents::Day& day) {
    double minutes = search.noonMinutes;
    for (int pass = 0; pass < 3; ++pass) {
        const SunPlace sun = pass == 0 ? search.sunAtNoon : sunPlace(centuries(search.jd, minutes));
        const double cosDeclination = pass == 0 ? search.cosDeclinationAtNoon : std::cos(sun.declinationRad);
        const double tanDeclination = pass == 0 ? search.tanDeclinationAtNoon : std::tan(sun.declinationRad);
        const double cosHourAngle =
            cosZenith / (search.cosLatitude * cosDeclination) - search.tanLatitude * tanDeclination;
        if (cosHourAngle > 1) {
            day = SunEvents::Day::PolarNight;
            return std::nullopt;
        }
        if (cosHourAngle < -1) {
            day = SunEvents::Day::PolarDay;
            return std::nullopt;
        }
        const double hourAngleDeg = std::acos(cosHourAngle) / degree;
        minutes = 720 - 4 * (search.eastLongitude + (rising ? hourAngleDeg : -hourAngleDeg)) - sun.equationOfTimeMinutes;
    }
    return minutes;
}

int wholeMinuteOfDay(double minutes) {
    const int rounded = static_cast<int>(std::lround(minutes));
    return ((rounded % 1440) + 1440) % 1440;
}

}  // namespace

SunEvents computeSunEvents(int year, int month, int day, double latitude, double westLongitude) {
    const double jd = julianDay(year, month, day);
    const double east = -westLongitude;
    const double noon = localNoonMinutes(jd, east);  // where all four searches start
    const double phi = latitude * degree;
    const SunPlace sunAtNoon = sunPlace(centuries(jd, noon));
    const DaySearch search{jd,
                           noon,
                           sunAtNoon,
                           std::cos(sunAtNoon.declinationRad),
                           std::tan(sunAtNoon.declinationRad),
                           east,
                           std::cos(phi),
                           std::tan(phi)};
    static const double cosSunriseZenith = std::cos(sunriseZenithDeg * degree);
    static const double cosCivilZenith = std::cos(civilZenithDeg * degree);
    SunEvents events;
    // Each event on its own: on the edge of the midnight sun one happens without the other.
    const auto event = [&](double cosZenith, bool rising, SunEvents::Day& state, int& minutes) {
        const std::optional<double> at = crossing(search, cosZenith, rising, state);
        if (at) minutes = wholeMinuteOfDay(*at);
        return at.has_value();
    };
    const bool rise = event(cosSunriseZenith, true, events.sunriseDay, events.sunriseMinutes);
    const bool set = event(cosSunriseZenith, false, events.sunsetDay, events.sunsetMinutes);
    if (!rise && !set) events.day = events.sunriseDay;
    const bool dawn = event(cosCivilZenith, true, events.civilDawnDay, events.civilDawnMinutes);
    const bool dusk = event(cosCivilZenith, false, events.civilDuskDay, events.civilDuskMinutes);
    if (!dawn && !dusk) events.twilight = events.civilDawnDay;
    return events;
}

SubsolarPoint subsolarPoint(int year, int month, int day, double minutesUtc) {
    const SunPlace sun = sunPlace(centuries(julianDay(year, month, day), minutesUtc));
    // The hour angle is naught where the solar time is noon.
    double west = (minutesUtc + sun.equationOfTimeMinutes - 720) / 4;
    west = std::remainder(west, 360.0);
    return {sun.declinationRad / degree, west};
}

SunPosition sunPosition(int year, int month, int day, double minutesUtc) {
    const SunPlace sun = sunPlace(centuries(julianDay(year, month, day), minutesUtc));
    return {minutesUtc, sun.declinationRad, sun.equationOfTimeMinutes, std::sin(sun.declinationRad),
            std::cos(sun.declinationRad)};
}

SunObserver sunObserver(double latitude, double westLongitude) {
    const double phi = latitude * degree;
    return {std::sin(phi), std::cos(phi), westLongitude};
}

double sunElevationDeg(const SunPosition& sun, const SunObserver& place) {
    const double solarTimeMinutes = sun.minutesUtc + sun.equationOfTimeMinutes - 4 * place.westLongitude;
    const double hourAngle = (solarTimeMinutes / 4 - 180) * degree;
    const double cosZenith =
        place.sinLatitude * sun.sinDeclination + place.cosLatitude * sun.cosDeclination * std::cos(hourAngle);
    return 90 - std::acos(std::clamp(cosZenith, -1.0, 1.0)) / degree;
}

double sunElevationDeg(const SunPosition& sun, double latitude, double westLongitude) {
    return sunElevationDeg(sun, sunObserver(latitude, westLongitude));
}

double sunElevationDeg(int year, int month, int day, double minutesUtc, double latitude, double westLongitude) {
    return sunElevationDeg(sunPosition(year, month, day, minutesUtc), latitude, westLongitude);
}

}  // namespace zorcast
