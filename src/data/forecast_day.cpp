/*
 * Turns the five figures of a day, a date text and the home station into the parameters of a
 * forecast. A constant table ties each figure to its members and its names, and compile-time
 * checks hold it in the enumeration's order, because dayFigureRow finds a row by index without
 * searching. forecastDay copies the figures first, since the condition prefix is then derived from
 * the copied geomagnetic field, and the daylight offset from the month read out of the date.
 */
#include "data/forecast_day.h"

#include "text/number_text.h"

#include <iterator>

namespace zorcast {
namespace {

// The numeric value of characters first to first + 1 (counted from 1).
float valueAtPositions(const std::string& text, std::size_t first) {
    // A text that ends before the position gives 0; substr would throw for a start beyond the end.
    if (text.size() < first) return 0;
    return leadingNumberValue(std::string_view(text).substr(first - 1, 2));
}

constexpr DayFigureRow figureRows[] = {
    {DayFigure::SolarFlux, &DayFigures::solarFlux, &BulletinReading::solarFlux, "solar_flux", "solar flux"},
    {DayFigure::AIndex, &DayFigures::aIndex, &BulletinReading::aIndex, "a_index", "A index"},
    {DayFigure::KIndex, &DayFigures::kIndex, &BulletinReading::kIndex, "k_index", "K index"},
    {DayFigure::SolarActivity, &DayFigures::solarActivity, &BulletinReading::solarActivity, "solar_activity",
     "solar activity"},
    {DayFigure::GeomagneticField, &DayFigures::geomagneticField, &BulletinReading::geomagneticField,
     "geomagnetic_field", "geomagnetic field"},
};
static_assert(std::size(figureRows) == dayFigureCount);

// Were two rows swapped, dayFigureRow would return the wrong figure's row, so the order is checked
// while compiling.
constexpr bool rowsInFigureOrder() {
    for (std::size_t i = 0; i < std::size(figureRows); ++i) {
        if (static_cast<std::size_t>(figureRows[i].figure) != i) return false;
    }
    return true;
}
static_assert(rowsInFigureOrder());

}  // namespace

std::span<const DayFigureRow> dayFigureRows() { return figureRows; }

const DayFigureRow& dayFigureRow(DayFigure figure) { return figureRows[static_cast<std::size_t>(figure)]; }

const char* figureSourceName(FigureSource source) {
    switch (source) {
    case FigureSource::Typed: return nullptr;
    case FigureSource::Option: return "option";
    case FigureSource::Bulletin: return "bulletin";
    case FigureSource::Derived: return "derived";
    case FigureSource::Outlook: return "outlook";
    case FigureSource::Prediction: return "prediction";
    case FigureSource::QuietDay: return "quiet day";
    }
    return nullptr;
}

// Each limit belongs to the step above it: 2.9 is still very unstable, 3 is unstable, 4
// relatively, and 5 or more clear.
const char* conditionPrefixFor(float geomagneticField) {
    if (geomagneticField < 3) return "VERY UNSTABLE-";
    if (geomagneticField < 4) return "UNSTABLE-";
    if (geomagneticField < 5) return "RELATIVELY ";
    return "CLEAR-";
}

ForecastParameters forecastDay(const DayFigures& figures, const std::string& forecastDate, const HomeStation& home) {
    ForecastParameters p;
    // Assigns only the DayFigures part of the parameters; the members added on top of it are
    // filled below.
    static_cast<DayFigures&>(p) = figures;
    p.conditionPrefix = conditionPrefixFor(p.geomagneticField);
    p.forecastDate = forecastDate;
    p.month = valueAtPositions(p.forecastDate, 1);
    p.day = valueAtPositions(p.forecastDate, 4);
    // Months 4 to 10 count; an empty date gives month 0 and so no daylight offset.
    const bool daylightMonths = p.month > 3 && p.month < 11;
    p.daylightInForce = daylightMonths ? home.daylightOffset : 0;
    return p;
}

}  // namespace zorcast
