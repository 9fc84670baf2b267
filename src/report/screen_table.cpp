#include "report/screen_table.h"

namespace zorcast {
namespace {

constexpr const char* standardTimeHeader =
    " UTC    LST    BANDWIDTH    MUF    FOT    UTC    LST    BANDWIDTH    MUF    FOT ";
constexpr const char* daylightTimeHeader =
    " UTC    LDT    BANDWIDTH    MUF    FOT    UTC    LDT    BANDWIDTH    MUF    FOT ";
constexpr int rowsOnScreen = hoursPerDay / 2;

void appendHalfRow(std::string& row, const HourRow& hour) {
    row += hour.utcLabel;
    row += "  ";
    row += hour.localLabel;
    row += "  ";
    row += hour.bandLow;
    row += '-';
    row += hour.bandHigh;
    row += "  ";
    row += hour.muf;
    row += "  ";
    row += hour.fot;
}

}  // namespace

void showFrequencyTable(Console& console, const ForecastState& state) {
    console.endLine();
    console.setColours(LightGreen, LightBlue);
    // Any daylight offset in force heads the local column LDT.
    console.writeLine(state.parameters.daylightInForce == 0 ? standardTimeHeader : daylightTimeHeader);
    console.setForeground(Yellow);
    std::string row;
    row.reserve(80);
    for (int r = 0; r < rowsOnScreen; ++r) {
        row.clear();
        appendHalfRow(row, state.table[r]);
        row += "  ";
        appendHalfRow(row, state.table[r + rowsOnScreen]);
        console.write(row);
        if (r < rowsOnScreen - 1) console.endLine();
    }
    if (state.reportMode == ReportMode::GeneralReport) console.setColours(White, Black);
}

}  // namespace zorcast
