#include "data/forecast_day.h"

#include "text/number_text.h"

namespace zorcast {
namespace {

// The numeric value of characters first to first + 1 (counted from 1).
float valueAtPositions(const std::string& text, std::size_t first) {
    if (text.size() < first) return 0;
    return leadingNumberValue(std::string_view(text).substr(first - 1, 2));
}

}  // namespace

const char* conditionPrefixFor(float geomagneticField) {
    if (geomagneticField < 3) return "VERY UNSTABLE-";
    if (geomagneticField < 4) return "UNSTABLE-";
    if (geomagneticField < 5) return "RELATIVELY ";
    return "CLEAR-";
}

ForecastParameters forecastDay(const DayFigures& figures, const std::string& forecastDate, const HomeStation& home) {
    ForecastParameters p;
    static_cast<DayFigures&>(p) = figures;
    p.conditionPrefix = conditionPrefixFor(p.geomagneticField);
    p.forecastDate = forecastDate;
    p.month = valueAtPositions(p.forecastDate, 1);
    p.day = valueAtPositions(p.forecastDate, 4);
    const bool daylightMonths = p.month > 3 && p.month < 11;
    p.daylightInForce = daylightMonths ? home.daylightOffset : 0;
    return p;
}

}  // namespace zorcast
