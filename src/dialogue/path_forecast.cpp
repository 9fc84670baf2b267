#include "dialogue/path_forecast.h"

#include "dialogue/path_entry.h"
#include "propagation/frequency_table.h"
#include "propagation/great_circle.h"
#include "propagation/signal_quality.h"
#include "report/path_summary.h"
#include "report/screen_table.h"

namespace zorcast {

void runPathForecast(Console& console, ForecastState& state) {
    applyHomeDefault(state.home, state.path);
    computePathGeometry(state.path);
    state.path.sunspotNumber = computeSunspotNumber(state.parameters.solarFlux);
    computeSignalQuality(state.path, state.parameters);
    showPathSummary(console, state);
    buildHourlyTable(state.path, state.parameters, state.table);
    showFrequencyTable(console, state);
}

}  // namespace zorcast
