/*
 * Computes the forecast of the typed path and shows it, the summary before the table because the
 * summary clears the screen.
 */
#include "dialogue/path_forecast.h"

#include "dialogue/forecast_screen.h"
#include "dialogue/path_entry.h"

namespace zorcast {

void runPathForecast(Console& console, ForecastState& state) {
    state.forecast =
        computeForecast(state.parameters, applyHomeDefault(state.home, state.entry), state.home.timeZoneOffset);
    // The count belongs to the forecast just replaced, so it starts again.
    state.copiesSent = 0;
    showForecast(console, state.forecast);
}

void showForecast(Console& console, const Forecast& forecast) { showForecast(console, forecast, forecastTexts(forecast)); }

// The texts must come from this same forecast, or the summary and the hours would not match the
// rest of the table.
void showForecast(Console& console, const Forecast& forecast, const ForecastTexts& texts) {
    showPathSummary(console, texts.summaryLines, SummaryLayout::Path);
    showFrequencyTable(console, forecast, texts.hours);
}

}  // namespace zorcast
