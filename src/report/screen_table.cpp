#include "report/screen_table.h"

#include "report/fixed_columns.h"
#include "report/path_labels.h"
#include "text/hour_text.h"
#include "text/table_text.h"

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


void placeHalfRow(std::string& row, int offset, const HourRow& hour) {
    placeField(row, offset + utcColumn, hourLabel(hour.utcHour));
    placeField(row, offset + localColumn, hourLabel(hour.localHour));
    placeField(row, offset + bandLowColumn, tableText(hour.bandLowMHz));
    row[static_cast<std::size_t>(offset + bandLowColumn + 4)] = '-';
    placeField(row, offset + bandHighColumn, tableText(hour.bandHighMHz));
    placeField(row, offset + mufColumn, tableText(hour.mufMHz));
    placeField(row, offset + fotColumn, tableText(hour.fotMHz));
}

}  // namespace

void showFrequencyTable(Console& console, const Forecast& forecast) {
    console.endLine();
    console.setColours(Colour::LightGreen, Colour::LightBlue);
    // Any daylight offset in force heads the local column LDT.
    const std::string local = localTimeShortHeading(forecast.parameters);
    const std::string half = " UTC    " + local + "    BANDWIDTH    MUF    FOT ";
    console.writeLine(half + "  " + half);
    console.setForeground(Colour::Yellow);
    std::string row(80, ' ');
    for (int r = 0; r < rowsOnScreen; ++r) {
        placeHalfRow(row, 0, forecast.hours[r]);
        placeHalfRow(row, halfRowWidth, forecast.hours[r + rowsOnScreen]);
        console.write(row);
        if (r < rowsOnScreen - 1) console.endLine();
    }
}

}  // namespace zorcast
