#include "report/device_report.h"

#include "report/fixed_columns.h"
#include "report/path_labels.h"
#include "report/path_summary.h"
#include "text/hour_text.h"
#include "text/table_text.h"

#include <string_view>

namespace zorcast {
namespace {

constexpr const char* lineEnd = "\r\n";
constexpr const char* headingRest = "   OPTIMUM  BANDWIDTH      M.U.F.      F.O.T.";
constexpr const char* legend = "MUF=Maximum Useable Frequency  /  FOT=Optimum working frequency";
constexpr char formFeed = '\f';

constexpr const char* summaryIndent = "        ";
constexpr const char* headingIndent = "          ";
constexpr const char* legendIndent = "         ";

// Columns (from 1) of the fields of an hour row, 68 characters long.
constexpr int utcColumn = 11;
constexpr int localColumn = 19;
constexpr int bandLowColumn = 30;
constexpr int bandHighColumn = 39;
constexpr int mufColumn = 52;
constexpr int fotColumn = 64;
constexpr std::size_t hourRowWidth = 68;

// Hands the report to emit piece by piece, in order.
template <typename Emit>
void composeDeviceReport(const Forecast& forecast, Emit&& emit) {
    // A run of line feeds with its line end leaves count + 1 empty lines.
    const auto lineFeeds = [&](std::size_t count) {
        emit(std::string_view("\n\n\n\n\n\n\n\n\n\n", count));
        emit(lineEnd);
    };
    lineFeeds(10);
    for (const std::string& line : pathSummaryLines(forecast)) {
        emit(summaryIndent);
        emit(line);
        emit(lineEnd);
    }
    lineFeeds(3);

    emit(headingIndent);
    emit("U.T.C.  ");
    emit(localTimeHeading(forecast.parameters));
    emit(headingRest);
    emit(lineEnd);
    emit(lineEnd);

    // Every field is five characters, so each hour row is a fixed template.
    std::string row(hourRowWidth, ' ');
    row.replace(bandLowColumn + 4, 4, " to ");
    for (const HourRow& hour : forecast.hours) {
        placeField(row, utcColumn, hourLabel(hour.utcHour));
        placeField(row, localColumn, hourLabel(hour.localHour));
        placeField(row, bandLowColumn, tableText(hour.bandLowMHz));
        placeField(row, bandHighColumn, tableText(hour.bandHighMHz));
        placeField(row, mufColumn, tableText(hour.mufMHz));
        placeField(row, fotColumn, tableText(hour.fotMHz));
        emit(row);
        emit(lineEnd);
    }

    lineFeeds(4);
    emit(legendIndent);
    emit(legend);
    emit(lineEnd);
    emit(std::string_view(&formFeed, 1));
}

}  // namespace

std::string deviceReportText(const Forecast& forecast) {
    std::string report;
    report.reserve(2400);
    composeDeviceReport(forecast, [&](std::string_view text) { report += text; });
    return report;
}

void writeDeviceReport(OutputDevice& device, const Forecast& forecast) {
    composeDeviceReport(forecast, [&](std::string_view text) { device.write(text); });
}

}  // namespace zorcast
