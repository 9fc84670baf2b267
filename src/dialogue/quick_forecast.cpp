#include "dialogue/quick_forecast.h"

#include "console/ask.h"
#include "propagation/signal_quality.h"
#include "report/path_summary.h"

#include <limits>

namespace zorcast {
namespace {

std::optional<float> askAtLeastZero(Console& console, const char* prompt, float high) {
    for (;;) {
        const std::optional<NumberAnswer> answer = askNumbers(console, prompt, 1);
        if (!answer) return std::nullopt;
        if (answer->first >= 0 && answer->first <= high) return answer->first;
    }
}

}  // namespace

bool askQuickPath(Console& console, RadioPath& path) {
    const std::optional<float> direction = askAtLeastZero(console, "PATH DIRECTION IN DEGREES (0-360)", 360);
    if (!direction) return false;
    const std::optional<float> distance =
        askAtLeastZero(console, "PATH DISTANCE IN MILES", std::numeric_limits<float>::infinity());
    if (!distance) return false;
    path.azimuth = *direction;
    path.distance = *distance;
    return true;
}

bool runQuickForecast(Console& console, ForecastState& state) {
    state.path.sunspotNumber = computeSunspotNumber(state.parameters.solarFlux);
    if (!askQuickPath(console, state.path)) return false;
    computeSignalQuality(state.path, state.parameters);
    showPathSummary(console, state);
    state.reportMode = ReportMode::SinglePath;
    console.endLine();
    return true;
}

}  // namespace zorcast
