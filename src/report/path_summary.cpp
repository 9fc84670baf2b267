#include "report/path_summary.h"

#include "propagation/signal_quality.h"
#include "report/path_labels.h"
#include "text/number_text.h"
#include "text/printable_text.h"

namespace zorcast {
namespace {

constexpr int summaryColumn = 9;
constexpr int quickHeaderColumn = 19;
// "FORCAST" is the header as operators have always seen it; kept on purpose.
constexpr const char* quickForecastHeader = "*** Q U I C K   F O R C A S T   ***";

}  // namespace

std::array<std::string, 6> pathSummaryLines(const Forecast& forecast) {
    const PathEnds& ends = forecast.ends;
    const PathGeometry& geometry = forecast.geometry;
    const ForecastParameters& p = forecast.parameters;
    std::array<std::string, 6> lines;
    const auto compose = [](std::string& line, std::initializer_list<std::string_view> items) {
        line.reserve(80);
        for (std::string_view item : items) line += item;
    };
    compose(lines[0], {"RADIO PATH FROM ", printableText(ends.from.name), " TO ", printableText(ends.to.name),
                       longPathMark(forecast.kind)});
    compose(lines[1], {"LONGITUDE/LATITUDE: ", formatNumber(ends.from.latitude), formatNumber(ends.from.longitude),
                       " TO ", formatNumber(ends.to.latitude), formatNumber(ends.to.longitude)});
    compose(lines[2], {"PATH AZIMUTH IS", formatNumber(geometry.azimuthDeg), "DEGREES TRUE,",
                       formatNumber(geometry.distanceMiles), "STAT. MILES DISTANCE"});
    compose(lines[3], {printableText(p.forecastDate), ": A-INDEX", formatNumber(p.aIndex), "/ SOLAR FLUX",
                       formatNumber(p.solarFlux), "/ SUN-SPOT #", formatNumber(forecast.sunspotNumber)});
    compose(lines[4], {"SOLAR ACTIVITY (0-4)", formatNumber(p.solarActivity), "/ POLAR K-INDEX",
                       formatNumber(p.kIndex)});
    compose(lines[5], {"ESTIMATED OVERALL SIGNAL QUALITY: ", printableText(forecast.qualityText), ",",
                       formatNumber(static_cast<float>(qualityPercent(forecast.lossScore))), "%"});
    return lines;
}

void showPathSummary(Console& console, const Forecast& forecast, SummaryLayout layout) {
    showPathSummary(console, pathSummaryLines(forecast), layout);
}

void showPathSummary(Console& console, const std::array<std::string, 6>& lines, SummaryLayout layout) {
    console.clearScreen();
    console.setColours(Colour::LightRed, Colour::Black);
    std::size_t first = 0;
    if (layout == SummaryLayout::Quick) {
        console.moveToColumn(quickHeaderColumn);
        console.writeLine(quickForecastHeader);
        first = 2;
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        console.moveToColumn(summaryColumn);
        console.writeLine(lines[i]);
    }
}

}  // namespace zorcast
