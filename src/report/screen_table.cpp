#include "report/screen_table.h"

namespace zorcast {
namespace {

constexpr const char* standardTimeHeader =
    " UTC    LST    BANDWIDTH    MUF    FOT    UTC    LST    BANDWIDTH    MUF    FOT ";
constexpr const char* daylightTimeHeader =
    " UTC    LDT    BANDWIDTH    MUF    FOT    UTC    LDT    BANDWIDTH    MUF    FOT ";
constexpr int rowsOnScreen = hoursPerDay / 2;

std::string halfRow(const HourRow& hour) {
    return hour.utcLabel + "  " + hour.localLabel + "  " + hour.bandLow + "-" + hour.bandHigh + "  " + hour.muf +
           "  " + hour.fot;
}

}  // namespace

void showFrequencyTable(Console& console, const ForecastState& state) {
    console.endLine();
    console.setColours(LightGreen, LightBlue);
    // Any daylight offset in force heads the local column LDT.
    console.writeLine(state.parameters.daylightInForce == 0 ? standardTimeHeader : daylightTimeHeader);
    console.setForeground(Yellow);
    for (int r = 0; r < rowsOnScreen; ++r) {
        console.write(halfRow(state.table[r]) + "  " + halfRow(state.table[r + rowsOnScreen]));
        if (r < rowsOnScreen - 1) console.endLine();
    }
    if (state.reportMode == ReportMode::GeneralReport) console.setColours(White, Black);
}

}  // namespace zorcast
