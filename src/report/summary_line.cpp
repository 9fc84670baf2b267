#include "report/summary_line.h"

#include "propagation/signal_quality.h"
#include "report/path_labels.h"
#include "text/printable_text.h"
#include "text/table_text.h"

#include <cstdio>

namespace zorcast {

SummaryLine summaryLineFor(const Forecast& forecast) {
    float bestFot = 0;
    std::string bestFotText;
    std::string bestHours;
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const float fot = forecast.hours[hour].fotMHz;
        if (fot > bestFot) {
            bestFot = fot;
            const std::string text = tableText(fot);
            bestFotText = text.substr(text.find_first_not_of(' '));
            bestHours.clear();
        }
        if (fot == bestFot) {
            if (!bestHours.empty()) bestHours += ",";
            char label[12];  // room for any int, as the compiler asks
            std::snprintf(label, sizeof label, "%02d", hour);
            bestHours += label;
        }
    }
    SummaryLine line;
    line.qualityPercent = qualityPercent(forecast.lossScore);
    // The name and the quality are padded to 24 columns and never cut.
    const auto padded = [](std::string text) {
        if (text.size() < 24) text.resize(24, ' ');
        return text;
    };
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, " %3d DEG %6d MI  ", static_cast<int>(forecast.geometry.azimuthDeg),
                  static_cast<int>(forecast.geometry.distanceMiles));
    char percent[32];
    std::snprintf(percent, sizeof percent, " %3d %%  FOT ", line.qualityPercent);
    const std::string name =
        printableText(forecast.ends.to.name) + longPathMark(forecast.kind);
    line.text = padded(name) + numbers + padded(forecast.qualityText) + percent +
                bestFotText + " MHZ AT " + bestHours + " UTC";
    return line;
}

}  // namespace zorcast
