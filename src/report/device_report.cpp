#include "report/device_report.h"

#include "report/fixed_columns.h"
#include "report/path_summary.h"

namespace zorcast {
namespace {

constexpr const char* lineEnd = "\r\n";
constexpr const char* headingRest = "   OPTIMUM  BANDWIDTH      M.U.F.      F.O.T.";
constexpr const char* legend = "MUF=Maximum Useable Frequency  /  FOT=Optimum working frequency";
constexpr char formFeed = '\f';

// A run of line feeds with its line end leaves count + 1 empty lines.
void appendLineFeeds(std::string& report, std::size_t count) {
    report.append(count, '\n');
    report += lineEnd;
}

void appendBlanks(std::string& report, std::size_t count) { report.append(count, ' '); }

// Columns (from 1) of the fields of an hour row, 68 characters long.
constexpr int utcColumn = 11;
constexpr int localColumn = 19;
constexpr int bandLowColumn = 30;
constexpr int bandHighColumn = 39;
constexpr int mufColumn = 52;
constexpr int fotColumn = 64;
constexpr std::size_t hourRowWidth = 68;


}  // namespace

std::string deviceReportText(const ForecastState& state) {
    std::string report;
    report.reserve(2400);
    appendLineFeeds(report, 10);
    writePathSummary(report, state);
    appendLineFeeds(report, 3);

    appendBlanks(report, 10);
    report += "U.T.C.  ";
    report += state.parameters.daylightInForce == 0 ? "L.S.T." : "L.D.T.";
    report += headingRest;
    report += lineEnd;
    report += lineEnd;

    // Every field is five characters, so each hour row is a fixed template.
    std::string row(hourRowWidth, ' ');
    row.replace(bandLowColumn + 4, 4, " to ");
    for (const HourRow& hour : state.table) {
        placeField(row, utcColumn, hour.utcLabel);
        placeField(row, localColumn, hour.localLabel);
        placeField(row, bandLowColumn, hour.bandLow);
        placeField(row, bandHighColumn, hour.bandHigh);
        placeField(row, mufColumn, hour.muf);
        placeField(row, fotColumn, hour.fot);
        report += row;
        report += lineEnd;
    }

    appendLineFeeds(report, 4);
    appendBlanks(report, 9);
    report += legend;
    report += lineEnd;
    report += formFeed;
    return report;
}

bool writeDeviceReport(OutputDevice& device, const ForecastState& state) {
    device.write(deviceReportText(state));
    return device.flush();
}

}  // namespace zorcast
