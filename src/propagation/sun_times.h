#pragma once

#include <array>
#include <optional>

namespace zorcast {

// Where the sun stands at a place on a day, after NOAA's solar equations
// (the Astronomical Algorithms of Jean Meeus in NOAA's solar calculator):
// the times in minutes of UTC from midnight of the day, rounded to the
// minute. Sunrise and sunset are the sun's upper edge on the horizon
// (90.833 degrees from the zenith, refraction included); civil dawn and
// dusk are the sun 6 degrees below the horizon.
struct SunEvents {
    enum class Day { Normal, PolarDay, PolarNight };
    // The day as a whole: Normal when the sun rises or sets at all; PolarDay
    // or PolarNight when it stays up or down through the place's own day.
    Day day = Day::Normal;        // sunrise and sunset
    Day twilight = Day::Normal;   // civil dawn and dusk: PolarDay when the sun never sinks 6 degrees
    // Each event's own state: Normal where it happens, else why not. On the
    // first and last days of the midnight sun or the polar night one event
    // happens without the other.
    Day sunriseDay = Day::Normal;
    Day sunsetDay = Day::Normal;
    Day civilDawnDay = Day::Normal;
    Day civilDuskDay = Day::Normal;
    int sunriseMinutes = 0;
    int sunsetMinutes = 0;
    int civilDawnMinutes = 0;
    int civilDuskMinutes = 0;
};

// The day's events at a place (degrees, longitude west positive) on a date
// of the Gregorian calendar, judged over the place's own solar day: from the
// sun's place at the local noon of that date.
SunEvents computeSunEvents(int year, int month, int day, double latitude, double westLongitude);

// The sun as the search of an event needs it at a moment: its declination,
// the equation of time (minutes), and the declination's cosine and tangent.
struct SunAt {
    double declinationRad;
    double equationOfTimeMinutes;
    double cosDeclination;
    double tanDeclination;
};

// One date's sun for the events of many places, each exactly what
// computeSunEvents gives: the sun is read from a table of the day, made as
// the searches reach it, and a place whose search comes near an edge where
// the reading could tell otherwise is searched again from the sun itself.
// The table grows as it is read: one thread's own.
class SunDay {
public:
    SunDay(int year, int month, int day);
    SunEvents events(double latitude, double westLongitude) const;

private:
    // The table's moments: every half hour over the moments a search can
    // reach from any longitude of -360 to 360.
    static constexpr double firstMinutes = -1560;
    static constexpr double stepMinutes = 30;
    static constexpr int entries = 153;

    const SunAt& entry(int index) const;

    int year_, month_, day_;
    double julianDay_;
    mutable std::array<SunAt, entries> table_{};
    mutable std::array<bool, entries> made_{};
};

// Where the sun stands overhead at a moment of the day (minutes of UTC from
// midnight): degrees, longitude west positive.
struct SubsolarPoint {
    double latitude;
    double westLongitude;
};
SubsolarPoint subsolarPoint(int year, int month, int day, double minutesUtc);

// The sun's height above the horizon in degrees at a moment of the day
// (minutes of UTC from midnight), refraction left out.
double sunElevationDeg(int year, int month, int day, double minutesUtc, double latitude, double westLongitude);

// The same in two steps, for many places at one moment: where the sun
// stands then, the same for every place, and its height at each place.
struct SunPosition {
    double minutesUtc;
    double declinationRad;
    double equationOfTimeMinutes;
    double sinDeclination;
    double cosDeclination;
};
SunPosition sunPosition(int year, int month, int day, double minutesUtc);
// A place as the sun's height there needs it, for many moments.
struct SunObserver {
    double sinLatitude;
    double cosLatitude;
    double westLongitude;
};
SunObserver sunObserver(double latitude, double westLongitude);
double sunElevationDeg(const SunPosition& sun, const SunObserver& place);
double sunElevationDeg(const SunPosition& sun, double latitude, double westLongitude);

// The cosine of the sun's zenith angle, for many places at many moments
// with no cosine of an hour angle of their own: the sun brings the cosine
// and sine of its hour angle at Greenwich, the place those of its longitude,
// and the angle-difference rule joins them. It parts from the cosine that
// sunElevationDeg works out by some 1e-14.
struct SunHourAngle {
    SunPosition position;
    double cosAtGreenwich;
    double sinAtGreenwich;
};
SunHourAngle sunHourAngle(const SunPosition& sun);
struct ZenithObserver {
    SunObserver place;
    double cosWestLongitude;
    double sinWestLongitude;
};
ZenithObserver zenithObserver(double latitude, double westLongitude);
double sunCosZenith(const SunHourAngle& sun, const ZenithObserver& observer);
// The cosine of the zenith angle of a sun at the elevation (degrees).
double cosZenithAtElevation(double elevationDeg);

}  // namespace zorcast
