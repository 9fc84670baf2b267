#pragma once

#include "dialogue/forecast_state.h"
#include "dialogue/hour_labels.h"
#include "dialogue/path_entry.h"
#include "propagation/frequency_table.h"
#include "propagation/great_circle.h"
#include "propagation/signal_quality.h"

namespace zorcast::testing {

// The forecast of the examples: MY STATION (44.5 N 100 W, five hours behind
// UTC) to LONDON on 03/21/90 with A 10, flux 150, activity 2, K 3, field 4.
inline void fillLondonForecast(ForecastState& state) {
    state.home = {"MY STATION", 44.5f, 100, -5, 1};
    ForecastParameters& p = state.parameters;
    p.solarFlux = 150;
    p.aIndex = 10;
    p.kIndex = 3;
    p.solarActivity = 2;
    p.geomagneticField = 4;
    p.conditionPrefix = "RELATIVELY ";
    p.forecastDate = "03/21/90";
    p.month = 3;
    p.day = 21;
    p.daylightInForce = 0;
    buildHourLabels(state.home.timeZoneOffset, 0, state.table);
    state.path.fromName = "MY STATION";
    state.path.fromLatitude = 44.5f;
    state.path.fromLongitude = 100;
    state.path.toName = "LONDON";
    state.path.toLatitude = 51.5f;
    state.path.toLongitude = .1f;
    computePathGeometry(state.path);
    state.path.sunspotNumber = computeSunspotNumber(p.solarFlux);
    computeSignalQuality(state.path, p);
    buildHourlyTable(state.path, p, state.table);
}

}  // namespace zorcast::testing
