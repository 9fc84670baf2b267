#pragma once

#include "propagation/forecast_parameters.h"
#include "propagation/hourly_table.h"
#include "propagation/muf_model.h"

namespace zorcast {

// The 24 rows of a path: MUF, FOT and band for every UTC hour, from the
// ends, the sunspot number and the loss score of the path. The value of
// model hour H (1-24) shows in row (H + 1) mod 24, one hour after the hour
// it was computed for. The local hours count from UTC by the time-zone
// offset and the daylight offset in force.
HourlyTable buildHourlyTable(const ModelEnds& ends, float sunspotNumber, float lossScore,
                             const ForecastParameters& parameters, float timeZoneOffset,
                             PathKind kind = PathKind::Short);

}  // namespace zorcast
