#pragma once

#include "propagation/forecast.h"
#include "text/colour.h"

#include <array>
#include <cstddef>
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

// How the summary stands on a cleared screen: in light red on black, its
// lines from column 9; a quick forecast shows its header at column 19
// instead of the path and coordinate lines.
struct SummaryScreen {
    Colour foreground = Colour::LightRed;
    Colour background = Colour::Black;
    int lineColumn = 9;
    std::size_t firstLine = 0;  // of the six lines, the first shown
    std::string_view header;    // empty: none
    int headerColumn = 19;
};

SummaryScreen summaryScreen(SummaryLayout layout);

}  // namespace zorcast
