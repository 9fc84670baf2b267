#pragma once

#include "console/console.h"
#include "propagation/forecast.h"

#include <array>
#include <string>
#include <string_view>

namespace zorcast {

// How the summary stands on the screen: the whole path, or a quick forecast
// whose header replaces the path and coordinate lines.
enum class SummaryLayout { Path, Quick };

// How the first summary line begins, before the path's two names.
inline constexpr std::string_view pathLineStart = "RADIO PATH FROM ";

// The six summary lines of a forecast, without their indent: path,
// coordinates, direction, parameters, activity and quality.
std::array<std::string, 6> pathSummaryLines(const Forecast& forecast);
// The same written over lines already there, keeping their room.
void writePathSummaryLines(const Forecast& forecast, std::array<std::string, 6>& lines);

// The summary on a cleared screen in light red on black, from column 9 (a
// quick forecast shows its header at column 19 instead of lines 1 and 2).
void showPathSummary(Console& console, const Forecast& forecast, SummaryLayout layout = SummaryLayout::Path);
// The same with the lines made already.
void showPathSummary(Console& console, const std::array<std::string, 6>& lines, SummaryLayout layout);

}  // namespace zorcast
