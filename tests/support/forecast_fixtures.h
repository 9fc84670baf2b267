#pragma once

#include "data/home_station.h"
#include "propagation/forecast.h"

namespace zorcast::testing {

// The station of the examples: MY STATION, 44.5 N 100 W, five hours behind
// UTC, one hour of daylight time.
inline HomeStation myStation() { return {"MY STATION", 44.5f, 100, -5, 1}; }

// The day of the examples: 03/21/90 with A 10, flux 150, activity 2, K 3, field 4.
inline ForecastParameters marchParameters() {
    ForecastParameters p;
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
    return p;
}

// The forecast of the examples: MY STATION to LONDON on that day.
inline Forecast londonForecast() {
    const PathEnds ends{{"MY STATION", 44.5f, 100}, {"LONDON", 51.5f, .1f}};
    return computeForecast(marchParameters(), ends, myStation().timeZoneOffset);
}

}  // namespace zorcast::testing
