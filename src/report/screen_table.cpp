#include "report/screen_table.h"

#include "report/fixed_columns.h"

namespace zorcast {
namespace {

constexpr const char* standardTimeHeader =
    " UTC    LST    BANDWIDTH    MUF    FOT    UTC    LST    BANDWIDTH    MUF    FOT ";
constexpr const char* daylightTimeHeader =
    " UTC    LDT    BANDWIDTH    MUF    FOT    UTC    LDT    BANDWIDTH    MUF    FOT ";
constexpr int rowsOnScreen = hoursPerDay / 2;

// Column (from 1) of each five-character field in a half row of 40 columns.
constexpr int utcColumn = 1;
constexpr int localColumn = 8;
constexpr int bandLowColumn = 15;
constexpr int bandHighColumn = 21;
constexpr int mufColumn = 28;
constexpr int fotColumn = 35;
constexpr int halfRowWidth = 41;  // a half row and the two blanks after it


void placeHalfRow(std::string& row, int offset, const HourRow& hour) {
    placeField(row, offset + utcColumn, hour.utcLabel);
    placeField(row, offset + localColumn, hour.localLabel);
    placeField(row, offset + bandLowColumn, hour.bandLow);
    row[static_cast<std::size_t>(offset + bandLowColumn + 4)] = '-';
    placeField(row, offset + bandHighColumn, hour.bandHigh);
    placeField(row, offset + mufColumn, hour.muf);
    placeField(row, offset + fotColumn, hour.fot);
}

}  // namespace

void showFrequencyTable(Console& console, const ForecastState& state) {
    console.endLine();
    console.setColours(LightGreen, LightBlue);
    // Any daylight offset in force heads the local column LDT.
    console.writeLine(state.parameters.daylightInForce == 0 ? standardTimeHeader : daylightTimeHeader);
    console.setForeground(Yellow);
    std::string row(80, ' ');
    for (int r = 0; r < rowsOnScreen; ++r) {
        placeHalfRow(row, 0, state.table[r]);
        placeHalfRow(row, halfRowWidth, state.table[r + rowsOnScreen]);
        console.write(row);
        if (r < rowsOnScreen - 1) console.endLine();
    }
    if (state.reportMode == ReportMode::GeneralReport) console.setColours(White, Black);
}

}  // namespace zorcast
