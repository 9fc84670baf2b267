#pragma once

#include "propagation/forecast_parameters.h"
#include "propagation/great_circle.h"

#include <string>

namespace zorcast {

// The local hour's heading: standard time, or daylight time while an offset
// is in force on the forecast's date. Dotted as the printer page and the
// page head their column ("L.S.T.", "L.D.T."), short as the screen heads it
// ("LST", "LDT").
const char* localTimeHeading(const ForecastParameters& parameters);
const char* localTimeShortHeading(const ForecastParameters& parameters);

// The name of the long way round, as every output names it.
inline constexpr const char* longPathName = "LONG PATH";

// The way round as the data formats name it: "SHORT PATH" or "LONG PATH".
inline constexpr const char* shortPathName = "SHORT PATH";
inline const char* pathName(PathKind kind) { return kind == PathKind::Long ? longPathName : shortPathName; }

// The long path's mark after a path's name (" (LONG PATH)"), none for the short path.
std::string longPathMark(PathKind kind);

}  // namespace zorcast
