#include "report/range_table.h"

#include "propagation/signal_quality.h"
#include "report/data_number.h"
#include "report/path_summary.h"
#include "text/hour_text.h"
#include "text/table_text.h"

namespace zorcast {
namespace {

constexpr const char* caseNames[] = {"LOW", "PREDICTED", "HIGH"};

// The text at the width, blanks after it.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

bool beginsRangeTable(std::string_view head) { return head.starts_with(pathLineStart); }

std::string rangeTableText(const std::array<Forecast, 3>& forecasts) {
    std::string text;
    for (const std::string& line : pathSummaryLines(forecasts[1])) text += line + "\n";
    text += "\n       ";
    for (std::size_t i = 0; i < forecasts.size(); ++i) {
        text += padded(std::string(caseNames[i]) + " FLUX " + dataNumber(forecasts[i].parameters.solarFlux), 22);
    }
    text += "\n       ";
    for (const Forecast& forecast : forecasts) {
        text += padded("QUALITY " + std::to_string(qualityPercent(forecast.lossScore)) + " %", 22);
    }
    text += "\n UTC  ";
    for (std::size_t i = 0; i < forecasts.size(); ++i) text += "   MUF    FOT        ";
    text += "\n";
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        text += std::string(hourLabel(hour)) + "  ";
        for (const Forecast& forecast : forecasts) {
            const HourRow& row = forecast.hours[static_cast<std::size_t>(hour)];
            text += "  " + tableText(row.mufMHz) + "  " + tableText(row.fotMHz) + "        ";
        }
        text += "\n";
    }
    // No line ends in blanks.
    std::string trimmedLines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        while (line.ends_with(' ')) line.pop_back();
        trimmedLines += line + "\n";
        start = end + 1;
    }
    return trimmedLines;
}

}  // namespace zorcast
