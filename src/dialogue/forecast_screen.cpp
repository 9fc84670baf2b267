/*
 * Puts a forecast on the console in two parts. The summary clears the screen and writes its lines;
 * the table then carries on from where the cursor stands. The summary must therefore come first,
 * or its clearing would wipe the table.
 */
#include "dialogue/forecast_screen.h"

namespace zorcast {
namespace {

std::string_view text(const ScreenTable::Row& row) { return {row.data(), row.size()}; }

void showTable(Console& console, const ScreenTable& table) {
    console.endLine();
    console.setColours(table.headingForeground, table.background);
    console.writeLine(text(table.heading));
    console.setForeground(table.rowForeground);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // The line end goes before a row, not after it, so the cursor stays on the last row.
        if (r > 0) console.endLine();
        console.write(text(table.rows[r]));
    }
}

}  // namespace

void showPathSummary(Console& console, const Forecast& forecast, SummaryLayout layout) {
    showPathSummary(console, pathSummaryLines(forecast), layout);
}

void showPathSummary(Console& console, const std::array<std::string, 6>& lines, SummaryLayout layout) {
    const SummaryScreen screen = summaryScreen(layout);
    console.clearScreen();
    console.setColours(screen.foreground, screen.background);
    if (!screen.header.empty()) {
        console.moveToColumn(screen.headerColumn);
        console.writeLine(screen.header);
    }
    for (std::size_t i = screen.firstLine; i < lines.size(); ++i) {
        console.moveToColumn(screen.lineColumn);
        console.writeLine(lines[i]);
    }
}

void showFrequencyTable(Console& console, const Forecast& forecast) { showTable(console, screenTable(forecast)); }

void showFrequencyTable(Console& console, const Forecast& forecast, const TableFields& fields) {
    showTable(console, screenTable(forecast, fields));
}

}  // namespace zorcast
