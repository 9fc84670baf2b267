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

SunAt exactSunAt(double jd, double minutes) {
    const SunPlace sun = sunPlace(centuries(jd, minutes));
    return {sun.declinationRad, sun.equationOfTimeMinutes, std::cos(sun.declinationRad), std::tan(sun.declinationRad)};
}

// A place as the searches of its day need it.
struct SearchPlace {
    double eastLongitude;
    double cosLatitude;
    double tanLatitude;
};

enum class Search { Event, NotThatDay, Unsure };

// The minutes of UTC when the sun crosses the zenith angle, rising or
// setting, rounded to a minute of the day; NotThatDay when it does not cross
// it that day (the cosine of the hour angle tells which way: above 1 it stays
// below, below -1 above). The search starts from the sun's place at the
// local noon, so that a place far from Greenwich is judged on its own day.
// Unsure when a cosine comes within unsureWithin of 1 or -1, or the minutes
// within it of a half minute: there a sun read less exactly could tell
// otherwise (an exact sun is never unsure, with unsureWithin 0).
template <typename SunAtMinutes>
Search crossing(const SunAtMinutes& sunAt, const SearchPlace& place, double noonMinutes, const SunAt& sunAtNoon,
                double cosZenith, bool rising, double unsureWithin, SunEvents::Day& day, int& minuteOfDay) {
    double minutes = noonMinutes;
    for (int pass = 0; pass < 3; ++pass) {
        const SunAt sun = pass == 0 ? sunAtNoon : sunAt(minutes);
        const double cosHourAngle =
            cosZenith / (place.cosLatitude * sun.cosDeclination) - place.tanLatitude * sun.tanDeclination;
        if (std::abs(std::abs(cosHourAngle) - 1) < unsureWithin) return Search::Unsure;
        if (cosHourAngle > 1) {
            day = SunEvents::Day::PolarNight;
            return Search::NotThatDay;
        }
        if (cosHourAngle < -1) {
            day = SunEvents::Day::PolarDay;
            return Search::NotThatDay;
        }
        const double hourAngleDeg = std::acos(cosHourAngle) / degree;
        minutes = 720 - 4 * (place.eastLongitude + (rising ? hourAngleDeg : -hourAngleDeg)) - sun.equationOfTimeMinutes;
    }
    if (std::abs(minutes - std::floor(minutes) - 0.5) < unsureWithin) return Search::Unsure;
    const int rounded = static_cast<int>(std::lround(minutes));
    minuteOfDay = ((rounded % 1440) + 1440) % 1440;
    return Search::Event;
}

// The day's four events at a place, all searched from its solar noon; false
// when a search was unsure.
template <typename SunAtMinutes>
bool searchDay(const SunAtMinutes& sunAt, double latitude, double westLongitude, double unsureWithin,
               SunEvents& events) {
    const double east = -westLongitude;
    const double guess = 720 - 4 * east;
    const double noon = 720 - 4 * east - sunAt(guess).equationOfTimeMinutes;
    const SunAt sunAtNoon = sunAt(noon);
    const double phi = latitude * degree;
    const SearchPlace place{east, std::cos(phi), std::tan(phi)};
    static const double cosSunriseZenith = std::cos(sunriseZenithDeg * degree);
    static const double cosCivilZenith = std::cos(civilZenithDeg * degree);
    // Each event on its own: on the edge of the midnight sun one happens without the other.
    const auto event = [&](double cosZenith, bool rising, SunEvents::Day& state, int& minutes) {
        return crossing(sunAt, place, noon, sunAtNoon, cosZenith, rising, unsureWithin, state, minutes);
    };
    const Search rise = event(cosSunriseZenith, true, events.sunriseDay, events.sunriseMinutes);
    const Search set = event(cosSunriseZenith, false, events.sunsetDay, events.sunsetMinutes);
    const Search dawn = event(cosCivilZenith, true, events.civilDawnDay, events.civilDawnMinutes);
    const Search dusk = event(cosCivilZenith, false, events.civilDuskDay, events.civilDuskMinutes);
    for (const Search search : {rise, set, dawn, dusk}) {
        if (search == Search::Unsure) return false;
    }
    if (rise != Search::Event && set != Search::Event) events.day = events.sunriseDay;
    if (dawn != Search::Event && dusk != Search::Event) events.twilight = events.civilDawnDay;
    return true;
}

// How far from an edge a search on the table's sun must stay. The cubic
// through four entries half an hour apart parts from the sun's own figures
// by less than 1e-12 (radians and minutes: the fastest of their terms turns
// four times a year, and (9/16)/24 h^4 of its fourth derivative is some
// 1e-14), a gap that a search within 89 degrees of the equator, with its
// cosines kept 1e-3 from 1, turns into less than 1e-5 minutes: a hundred
// times less than this.
constexpr double tableUnsureWithin = 1e-3;
constexpr double mostTableLatitude = 89;

}  // namespace

SunEvents computeSunEvents(int year, int month, int day, double latitude, double westLongitude) {
    const double jd = julianDay(year, month, day);
    SunEvents events;
    searchDay([jd](double minutes) { return exactSunAt(jd, minutes); }, latitude, westLongitude, 0, events);
    return events;
}

SunDay::SunDay(int year, int month, int day)
    : year_(year), month_(month), day_(day), julianDay_(julianDay(year, month, day)) {}

const SunAt& SunDay::entry(int index) const {
    const auto i = static_cast<std::size_t>(index);
    if (!made_[i]) {
        table_[i] = exactSunAt(julianDay_, firstMinutes + index * stepMinutes);
        made_[i] = true;
    }
    return table_[i];
}

SunEvents SunDay::events(double latitude, double westLongitude) const {
    bool outside = false;
    // The cubic through the entries before and after the moment, two each side.
    const auto sunAt = [&](double minutes) {
        const double steps = (minutes - firstMinutes) / stepMinutes;
        const double below = std::floor(steps);
        if (!(below >= 1 && below <= entries - 3)) {
            outside = true;
            return SunAt{0, 0, 1, 0};
        }
        const int i = static_cast<int>(below);
        const double u = steps - below;
        const double w0 = -u * (u - 1) * (u - 2) / 6;
        const double w1 = (u + 1) * (u - 1) * (u - 2) / 2;
        const double w2 = -(u + 1) * u * (u - 2) / 2;
        const double w3 = (u + 1) * u * (u - 1) / 6;
        const SunAt& a = entry(i - 1);
        const SunAt& b = entry(i);
        const SunAt& c = entry(i + 1);
        const SunAt& d = entry(i + 2);
        const auto mix = [&](double SunAt::*field) { return w0 * a.*field + w1 * b.*field + w2 * c.*field + w3 * d.*field; };
        return SunAt{mix(&SunAt::declinationRad), mix(&SunAt::equationOfTimeMinutes), mix(&SunAt::cosDeclination),
                     mix(&SunAt::tanDeclination)};
    };
    SunEvents events;
    if (std::abs(latitude) <= mostTableLatitude && searchDay(sunAt, latitude, westLongitude, tableUnsureWithin, events) &&
        !outside) {
        return events;
    }
    return computeSunEvents(year_, month_, day_, latitude, westLongitude);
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

SunHourAngle sunHourAngle(const SunPosition& sun) {
    const double greenwichDeg = (sun.minutesUtc + sun.equationOfTimeMinutes) / 4 - 180;
    return {sun, std::cos(greenwichDeg * degree), std::sin(greenwichDeg * degree)};
}

ZenithObserver zenithObserver(double latitude, double westLongitude) {
    const double westRad = westLongitude * degree;
    return {sunObserver(latitude, westLongitude), std::cos(westRad), std::sin(westRad)};
}

double sunCosZenith(const SunHourAngle& sun, const ZenithObserver& observer) {
    const double cosHourAngle = sun.cosAtGreenwich * observer.cosWestLongitude + sun.sinAtGreenwich * observer.sinWestLongitude;
    return observer.place.sinLatitude * sun.position.sinDeclination +
           observer.place.cosLatitude * sun.position.cosDeclination * cosHourAngle;
}

double cosZenithAtElevation(double elevationDeg) { return std::cos((90 - elevationDeg) * degree); }

double sunElevationDeg(const SunPosition& sun, double latitude, double westLongitude) {
    return sunElevationDeg(sun, sunObserver(latitude, westLongitude));
}

double sunElevationDeg(int year, int month, int day, double minutesUtc, double latitude, double westLongitude) {
    return sunElevationDeg(sunPosition(year, month, day, minutesUtc), latitude, westLongitude);
}

}  // namespace zorcast
