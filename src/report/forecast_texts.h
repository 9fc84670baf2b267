#pragma once

#include "propagation/forecast.h"
#include "text/table_text.h"

#include <array>
#include <string>

namespace zorcast {

// A five-character field of the hour tables.
using TableField = std::array<char, tableTextWidth>;

// One hour's fields in the order the tables show them.
struct HourFields {
    TableField utc;
    TableField local;
    TableField bandLow;
    TableField bandHigh;
    TableField muf;
    TableField fot;
};

using TableFields = std::array<HourFields, hoursPerDay>;

// Every hour's fields: the hour labels and the table texts of its band,
// MUF and FOT.
TableFields tableFields(const Forecast& forecast);

// What the screen and the printer page both show of a forecast, made once
// when both show it: the summary lines and the hours' fields.
struct ForecastTexts {
    std::array<std::string, 6> summaryLines;
    TableFields hours;
};

ForecastTexts forecastTexts(const Forecast& forecast);
// The same written over texts already there, keeping their room.
void writeForecastTexts(const Forecast& forecast, ForecastTexts& texts);

}  // namespace zorcast
