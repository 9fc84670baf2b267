#pragma once

#include "propagation/forecast_parameters.h"
#include "propagation/path_ends.h"
#include "propagation/sun_times.h"

#include <optional>
#include <vector>

namespace zorcast {

// The sun over a map at the middle of one of its UTC hours, by the same
// solar equations as the sun's times: the point it stands overhead, the
// terminator (where its centre is on the horizon) from west to east, and
// how much light a place has.
class MapSun {
public:
    // Nothing when the forecast's date is no date of the calendar.
    static std::optional<MapSun> at(const ForecastParameters& parameters, int utcHour);

    // The minute of the UTC day the sun is taken at: the hour's middle.
    int minutesUtc() const { return minutesUtc_; }
    GeoPoint subsolar() const { return subsolar_; }
    // Points of the terminator all round, a degree of bearing from the subsolar point apart, longitude west positive.
    const std::vector<GeoPoint>& terminator() const { return terminator_; }
    // 0 day, 1 civil twilight (the sun 0 to 6 degrees below the horizon), 2 night.
    int lightAt(double latitude, double westLongitude) const;
    // The same for a place as zenithObserver gives it, for a map's many
    // hours: no cosine or arc cosine of its own but near the thresholds,
    // and always lightAt's answer for the place.
    int lightAt(const ZenithObserver& place) const;

private:
    int minutesUtc_ = 0;
    SunHourAngle sun_{};
    GeoPoint subsolar_{};
    std::vector<GeoPoint> terminator_;
};

}  // namespace zorcast
