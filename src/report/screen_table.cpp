#include "report/screen_table.h"

#include "report/fixed_columns.h"
#include "report/path_labels.h"

namespace zorcast {
namespace {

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

ScreenTable screenTable(const Forecast& forecast) { return screenTable(forecast, tableFields(forecast)); }

ScreenTable screenTable(const Forecast& forecast, const TableFields& fields) {
    ScreenTable table;
    // Any daylight offset in force heads the local column LDT.
    const std::string_view local = localTimeShortHeading(forecast.parameters);
    table.heading.reserve(82);
    for (const std::string_view gap : {"", "  "}) {
        table.heading.append(gap).append(" UTC    ").append(local).append("    BANDWIDTH    MUF    FOT ");
    }
    const std::size_t rowsOnScreen = table.rows.size();
    for (std::size_t r = 0; r < rowsOnScreen; ++r) {
        std::string& row = table.rows[r];
        row.assign(80, ' ');
        placeHalfRow(row, 0, fields[r]);
        placeHalfRow(row, halfRowWidth, fields[r + rowsOnScreen]);
    }
    return table;
}

}  // namespace zorcast
