#include "dialogue/quick_forecast.h"

#include "dialogue/ask.h"
#include "dialogue/forecast_screen.h"

namespace zorcast {
namespace {

// Four times round the world: far beyond any path, and a bound that keeps
// the quality and its percentage within their ranges.
constexpr float longestQuickDistanceMiles = 100000;

}  // namespace

std::optional<QuickPath> askQuickPath(Console& console) {
    const std::optional<float> direction = askNumberInRange(console, "PATH DIRECTION IN DEGREES (0-360)", 0, 360);
    if (!direction) return std::nullopt;
    const std::optional<float> distance =
        askNumberInRange(console, "PATH DISTANCE IN MILES", 0, longestQuickDistanceMiles);
    if (!distance) return std::nullopt;
    return QuickPath{*direction, *distance};
}

bool runQuickForecast(Console& console, ForecastState& state) {
    const std::optional<QuickPath> quick = askQuickPath(console);
    if (!quick) return false;
    state.forecast = computeQuickForecast(state.parameters, quick->azimuthDeg, quick->distanceMiles);
    showPathSummary(console, state.forecast, SummaryLayout::Quick);
    console.endLine();
    return true;
}

}  // namespace zorcast
