#pragma once

#include "data/bulletin.h"
#include "data/home_station.h"
#include "propagation/forecast_parameters.h"

#include <optional>
#include <span>
#include <string>

namespace zorcast {

// One figure of the day: where the parameters and a bulletin's reading
// hold it, its key in the machine formats, and how a sentence names it.
struct DayFigureRow {
    DayFigure figure;
    float DayFigures::*value;
    std::optional<float> BulletinReading::*fromBulletin;
    const char* key;   // "solar_flux"
    const char* what;  // "solar flux"
};

// The five figures, in DayFigure's order: the one table every reader and
// writer of the day's figures goes by.
std::span<const DayFigureRow> dayFigureRows();
const DayFigureRow& dayFigureRow(DayFigure figure);

// How the machine formats name where a figure came from ("bulletin",
// "quiet day"); nullptr for a figure typed into the dialogue, which they
// do not name.
const char* figureSourceName(FigureSource source);

// The prefix that goes in front of the quality word for a geomagnetic field
// value from 0 (severe storm) to 5 (quiet).
const char* conditionPrefixFor(float geomagneticField);

// The forecast's parameters for the day: the figures, the condition prefix
// they give, the date text as given (MM/DD/YY), its month and day read by
// fixed positions (characters 1-2 and 4-5), and the home station's daylight
// offset in force from April to October. The dialogue, the command line,
// the outlook and the server all build the day here.
ForecastParameters forecastDay(const DayFigures& figures, const std::string& forecastDate, const HomeStation& home);

}  // namespace zorcast
