#include "report/summary_line.h"

#include "propagation/signal_quality.h"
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
            char label[8];
            std::snprintf(label, sizeof label, "%02d", hour);
            bestHours += label;
        }
    }
    SummaryLine line;
    line.qualityPercent = qualityPercent(forecast.lossScore);
    char text[512];
    std::snprintf(text, sizeof text, "%-24s %3d DEG %6d MI  %-24s %3d %%  FOT %s MHZ AT %s UTC",
                  printableText(forecast.ends.to.name).c_str(), static_cast<int>(forecast.geometry.azimuthDeg),
                  static_cast<int>(forecast.geometry.distanceMiles), forecast.qualityText.c_str(), line.qualityPercent,
                  bestFotText.c_str(), bestHours.c_str());
    line.text = text;
    return line;
}

}  // namespace zorcast
