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
    return {
        "RADIO PATH FROM " + printableText(path.fromName) + " TO " + printableText(path.toName),
        "LONGITUDE/LATITUDE: " + formatNumber(path.fromLatitude) + formatNumber(path.fromLongitude) + " TO " +
            formatNumber(path.toLatitude) + formatNumber(path.toLongitude),
        "PATH AZIMUTH IS" + formatNumber(path.azimuth) + "DEGREES TRUE," + formatNumber(path.distance) +
            "STAT. MILES DISTANCE",
        printableText(p.forecastDate) + ": A-INDEX" + formatNumber(p.aIndex) + "/ SOLAR FLUX" +
            formatNumber(p.solarFlux) + "/ SUN-SPOT #" + formatNumber(path.sunspotNumber),
        "SOLAR ACTIVITY (0-4)" + formatNumber(p.solarActivity) + "/ POLAR K-INDEX" + formatNumber(p.kIndex),
        "ESTIMATED OVERALL SIGNAL QUALITY: " + printableText(path.qualityText) + "," +
            formatNumber(static_cast<float>(qualityPercent(path.lossScore))) + "%",
    };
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
