#include "report/device_report.h"

#include "report/fixed_columns.h"
#include "report/path_labels.h"
#include "report/path_summary.h"

#include <array>
#include <cstring>
#include <string_view>

namespace zorcast {
namespace {

constexpr const char* lineEnd = "\r\n";
constexpr const char* headingRest = "   OPTIMUM  BANDWIDTH      M.U.F.      F.O.T.";
constexpr const char* legend = "MUF=Maximum Useable Frequency  /  FOT=Optimum working frequency";
constexpr char formFeed = '\f';
// The run of line feeds a report opens with.
constexpr std::size_t openingLineFeeds = 10;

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
void composeDeviceReport(const Forecast& forecast, const ForecastTexts& texts, Emit&& emit) {
    // A run of line feeds with its line end leaves count + 1 empty lines.
    const auto lineFeeds = [&](std::size_t count) {
        emit(std::string_view("\n\n\n\n\n\n\n\n\n\n", count));
        emit(lineEnd);
    };
    lineFeeds(openingLineFeeds);
    for (const std::string& line : texts.summaryLines) {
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

    // Every field is five characters, so the hour rows, each with its line
    // end, are one fixed template filled in place.
    constexpr std::size_t rowBytes = hourRowWidth + 2;
    std::array<char, rowBytes * hoursPerDay> rows;
    rows.fill(' ');
    for (std::size_t h = 0; h < texts.hours.size(); ++h) {
        char* row = rows.data() + h * rowBytes;
        const HourFields& hour = texts.hours[h];
        std::memcpy(row + bandLowColumn + 4, " to ", 4);
        std::memcpy(row + hourRowWidth, lineEnd, 2);
        placeField(row, utcColumn, hour.utc);
        placeField(row, localColumn, hour.local);
        placeField(row, bandLowColumn, hour.bandLow);
        placeField(row, bandHighColumn, hour.bandHigh);
        placeField(row, mufColumn, hour.muf);
        placeField(row, fotColumn, hour.fot);
    }
    emit(std::string_view(rows.data(), rows.size()));

    lineFeeds(4);
    emit(legendIndent);
    emit(legend);
    emit(lineEnd);
    emit(std::string_view(&formFeed, 1));
}

}  // namespace

bool beginsDeviceReport(std::string_view head) {
    const std::string opening = std::string(openingLineFeeds, '\n') + lineEnd + summaryIndent + std::string(pathLineStart);
    return head.starts_with(opening) || head.find(formFeed) != std::string_view::npos;
}

std::string deviceReportText(const Forecast& forecast) {
    std::string report;
    report.reserve(2400);
    composeDeviceReport(forecast, forecastTexts(forecast), [&](std::string_view text) { report += text; });
    return report;
}

void writeDeviceReport(OutputDevice& device, const Forecast& forecast) {
    writeDeviceReport(device, forecast, forecastTexts(forecast));
}

void writeDeviceReport(OutputDevice& device, const Forecast& forecast, const ForecastTexts& texts) {
    composeDeviceReport(forecast, texts, [&](std::string_view text) { device.write(text); });
}

}  // namespace zorcast
