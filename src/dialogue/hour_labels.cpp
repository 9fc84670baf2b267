/*
 * Labels each row of the hourly table with its UTC hour, which is the row's index, and the
 * matching local hour.
 */
#include "dialogue/hour_labels.h"

#include "console/number_text.h"

namespace zorcast {
namespace {

std::string hourLabel(int hour) {
    const std::string text = formatNumber(static_cast<float>(hour), NumberForm::Inner) + ":00";
    // The number must come back with at least two characters, or the start position would wrap
    // round and substr would throw.
    return text.substr(text.size() - 5);
}

}  // namespace

void buildHourLabels(int timeZoneOffset, int daylightInForce, HourlyTable& table) {
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const long shifted = long{hour} + hoursPerDay + timeZoneOffset + daylightInForce;
        // A remainder takes the sign of the dividend, so it is brought up by a day: -3 stays -3,
        // then becomes 21.
        const long localHour = (shifted % hoursPerDay + hoursPerDay) % hoursPerDay;
        table[hour].utcLabel = hourLabel(hour);
        table[hour].localLabel = hourLabel(static_cast<int>(localHour));
    }
}

}  // namespace zorcast
