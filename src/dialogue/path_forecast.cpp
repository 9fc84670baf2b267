#include "dialogue/path_forecast.h"

#include "dialogue/path_entry.h"
#include "propagation/frequency_table.h"
#include "propagation/great_circle.h"
#include "propagation/signal_quality.h"
#include "report/path_summary.h"
#include "report/screen_table.h"

namespace zorcast {

void computePathForecast(ForecastState& state) {
    applyHomeDefault(state.home, state.path);
    computePathGeometry(state.path);
    state.path.sunspotNumber = computeSunspotNumber(state.parameters.solarFlux);
    computeSignalQuality(state.path, state.parameters);
    buildHourlyTable(state.path, state.parameters, state.table);
}

void runPathForecast(Console& console, ForecastState& state) {
    computePathForecast(state);
    showPathSummary(console, state);
    showFrequencyTable(console, state);
}

}  // namespace zorcast
