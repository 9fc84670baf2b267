#pragma once

#include "propagation/hourly_table.h"

namespace zorcast {

// Fills utcLabel and localLabel of the 24 rows: " 0:00" to "23:00", the
// local hour being UTC plus both offsets, brought into 0-23 from either side.
void buildHourLabels(int timeZoneOffset, int daylightInForce, HourlyTable& table);

}  // namespace zorcast
