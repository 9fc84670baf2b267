#pragma once

#include "propagation/forecast.h"

#include <optional>
#include <string>

namespace zorcast {

inline constexpr int svgChartWidth = 800;
inline constexpr int svgChartHeight = 560;

// A self-contained SVG document of charts stacked one under the other.
std::string svgDocumentStart(int charts);
std::string svgDocumentEnd();

// The chart of one forecast's 24 hours at the given top: MUF and FOT as
// lines, the usable range as a band, the amateur bands as labelled lines,
// UTC on the axis with local time beneath, the summary lines as its title;
// the UTC hour given, the clock's, marked "NOW" by a line across the chart.
std::string svgChart(const Forecast& forecast, int top, std::optional<int> markedUtcHour = std::nullopt);

}  // namespace zorcast
