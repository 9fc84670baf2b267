#include "report/device_report.h"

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

    for (const HourRow& hour : state.table) {
        appendBlanks(report, 10);
        report += hour.utcLabel;
        appendBlanks(report, 3);
        report += hour.localLabel;
        appendBlanks(report, 6);
        report += hour.bandLow;
        report += " to ";
        report += hour.bandHigh;
        appendBlanks(report, 8);
        report += hour.muf;
        appendBlanks(report, 7);
        report += hour.fot;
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
