#include "report/summary_line.h"

#include "console/printable_text.h"
#include "propagation/signal_quality.h"
#include "report/data_number.h"

#include <cstdio>

namespace zorcast {

SummaryLine summaryLineFor(const ForecastState& state) {
    const RadioPath& path = state.path;
    float bestFot = 0;
    std::string bestFotText;
    std::string bestHours;
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const float fot = tableValue(state.table[hour].fot).value_or(0);
        if (fot > bestFot) {
            bestFot = fot;
            const std::string& text = state.table[hour].fot;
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
    line.qualityPercent = qualityPercent(path.lossScore);
    char text[512];
    std::snprintf(text, sizeof text, "%-24s %3d DEG %6d MI  %-24s %3d %%  FOT %s MHZ AT %s UTC",
                  printableText(path.toName).c_str(), static_cast<int>(path.azimuth), static_cast<int>(path.distance),
                  path.qualityText.c_str(), line.qualityPercent, bestFotText.c_str(), bestHours.c_str());
    line.text = text;
    return line;
}

}  // namespace zorcast
