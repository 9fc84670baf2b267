#pragma once

#include "propagation/forecast_parameters.h"
#include "propagation/hourly_table.h"
#include "propagation/radio_path.h"

#include <string>

namespace zorcast {

// The five-character text of a frequency already cut to two decimals (MHz):
// the number text of value + 0.001, cut after two decimals and
// right-justified ("30.90", " 5.25", "  .50"). A value of 100 or more keeps
// all its digits and one decimal, cut, not rounded ("123.4"); a value of
// 1000 or more keeps its whole part; one that cannot fit reads "*****".
std::string tableText(float valueMHz);

// Sets the TO end in radians and fills the MUF, FOT and band columns of all
// 24 rows. The value of model hour H (1-24) shows in row (H + 1) mod 24, one
// hour after the hour it was computed for. The hour labels are left alone.
void buildHourlyTable(RadioPath& path, const ForecastParameters& parameters, HourlyTable& table);

}  // namespace zorcast
