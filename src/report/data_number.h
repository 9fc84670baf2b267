#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

// The distance in whole kilometres for a distance in statute miles.
float wholeKilometres(float miles);

// A number as machine-readable formats want it: the program's number text
// without its leading blank and with a zero before a bare decimal point
// (0.5, -0.5, 104.47).
std::string dataNumber(float value);

// The value that a five-character table text shows, or nothing for "*****".
std::optional<float> tableValue(std::string_view text);

// The same, as data text; "" for a text that shows no value.
std::string tableDataNumber(std::string_view text);

// The local hour (0-23) of an hour label such as "19:00".
int labelHour(std::string_view label);

}  // namespace zorcast
