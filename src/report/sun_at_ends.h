#pragma once

#include "propagation/forecast.h"
#include "propagation/sun_times.h"

#include <array>
#include <optional>
#include <string>

namespace zorcast {

// How much sun an end of the path has in an hour, taken at its middle.
enum class HourLight { Day, Twilight, Dark };

// The sun at both ends of a forecast on its date: the day's events and the
// light of every UTC hour. Nothing when the date is no date of the calendar.
struct SunAtEnds {
    SunEvents from;
    SunEvents to;
    std::array<HourLight, 24> fromHours{};
    std::array<HourLight, 24> toHours{};
    // The greyline hours: those in which both ends are in the greyline, from
    // civil dawn to an hour after sunrise or from an hour before sunset to
    // civil dusk.
    std::array<bool, 24> greyline{};
};

std::optional<SunAtEnds> sunAtEnds(const Forecast& forecast);

// A minute of the UTC day (0 to 1439) as "03:43".
std::string utcClockText(int minutes);

// The text of each event: "03:43" in UTC, or "polar day" / "polar night".
std::string sunriseText(const SunEvents& events);
std::string sunsetText(const SunEvents& events);
std::string civilDawnText(const SunEvents& events);
std::string civilDuskText(const SunEvents& events);

}  // namespace zorcast
