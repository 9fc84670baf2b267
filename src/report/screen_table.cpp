#include "report/screen_table.h"

#include "report/fixed_columns.h"
#include "report/path_labels.h"

namespace zorcast {
namespace {

constexpr int rowsOnScreen = hoursPerDay / 2;

// Column (from 1) of each five-character field in a half row of 40 columns.
constexpr int utcColumn = 1;
constexpr int localColumn = 8;
constexpr int bandLowColumn = 15;
constexpr int bandHighColumn = 21;
constexpr int mufColumn = 28;
constexpr int fotColumn = 35;
constexpr int halfRowWidth = 41;  // a half row and the two blanks after it


void placeHalfRow(std::string& row, int offset, const HourFields& hour) {
    placeField(row, offset + utcColumn, hour.utc);
    placeField(row, offset + localColumn, hour.local);
    placeField(row, offset + bandLowColumn, hour.bandLow);
    row[static_cast<std::size_t>(offset + bandLowColumn + 4)] = '-';
    placeField(row, offset + bandHighColumn, hour.bandHigh);
    placeField(row, offset + mufColumn, hour.muf);
    placeField(row, offset + fotColumn, hour.fot);
}

}  // namespace

void showFrequencyTable(Console& console, const Forecast& forecast) {
    showFrequencyTable(console, forecast, tableFields(forecast));
}

void showFrequencyTable(Console& console, const Forecast& forecast, const TableFields& fields) {
    console.endLine();
    console.setColours(Colour::LightGreen, Colour::LightBlue);
    // Any daylight offset in force heads the local column LDT.
    const std::string_view local = localTimeShortHeading(forecast.parameters);
    std::string heading;
    heading.reserve(82);
    for (const std::string_view gap : {"", "  "}) {
        heading.append(gap).append(" UTC    ").append(local).append("    BANDWIDTH    MUF    FOT ");
    }
    console.writeLine(heading);
    console.setForeground(Colour::Yellow);
    std::string row(80, ' ');
    for (int r = 0; r < rowsOnScreen; ++r) {
        placeHalfRow(row, 0, fields[r]);
        placeHalfRow(row, halfRowWidth, fields[r + rowsOnScreen]);
        console.write(row);
        if (r < rowsOnScreen - 1) console.endLine();
    }
}

}  // namespace zorcast
