#include "report/path_summary.h"

#include "console/number_text.h"
#include "console/printable_text.h"
#include "propagation/signal_quality.h"

namespace zorcast {
namespace {

constexpr int summaryColumn = 9;
constexpr int quickHeaderColumn = 19;
constexpr const char* quickForecastHeader = "*** Q U I C K   F O R C A S T   ***";

}  // namespace

std::array<std::string, 6> pathSummaryLines(const ForecastState& state) {
    const RadioPath& path = state.path;
    const ForecastParameters& p = state.parameters;
    std::array<std::string, 6> lines;
    const auto compose = [](std::string& line, std::initializer_list<std::string_view> items) {
        line.reserve(80);
        for (std::string_view item : items) line += item;
    };
    compose(lines[0], {"RADIO PATH FROM ", printableText(path.fromName), " TO ", printableText(path.toName)});
    compose(lines[1], {"LONGITUDE/LATITUDE: ", formatNumber(path.fromLatitude), formatNumber(path.fromLongitude),
                       " TO ", formatNumber(path.toLatitude), formatNumber(path.toLongitude)});
    compose(lines[2], {"PATH AZIMUTH IS", formatNumber(path.azimuth), "DEGREES TRUE,", formatNumber(path.distance),
                       "STAT. MILES DISTANCE"});
    compose(lines[3], {printableText(p.forecastDate), ": A-INDEX", formatNumber(p.aIndex), "/ SOLAR FLUX",
                       formatNumber(p.solarFlux), "/ SUN-SPOT #", formatNumber(path.sunspotNumber)});
    compose(lines[4], {"SOLAR ACTIVITY (0-4)", formatNumber(p.solarActivity), "/ POLAR K-INDEX",
                       formatNumber(p.kIndex)});
    compose(lines[5], {"ESTIMATED OVERALL SIGNAL QUALITY: ", printableText(path.qualityText), ",",
                       formatNumber(static_cast<float>(qualityPercent(path.lossScore))), "%"});
    return lines;
}

void showPathSummary(Console& console, const ForecastState& state) {
    const std::array<std::string, 6> lines = pathSummaryLines(state);
    console.clearScreen();
    console.setColours(LightRed, Black);
    std::size_t first = 0;
    if (state.reportMode == ReportMode::QuickForecast) {
        console.moveToColumn(quickHeaderColumn);
        console.writeLine(quickForecastHeader);
        first = 2;
    }
    for (std::size_t i = first; i < lines.size(); ++i) {
        console.moveToColumn(summaryColumn);
        console.writeLine(lines[i]);
    }
}

void writePathSummary(std::string& report, const ForecastState& state) {
    for (const std::string& line : pathSummaryLines(state)) {
        report.append(summaryColumn - 1, ' ');
        report += line;
        report += "\r\n";
    }
}

}  // namespace zorcast
