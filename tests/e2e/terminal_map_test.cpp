#include "e2e/pty_terminal.h"
#include "support/command_line_run.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorcast {
namespace {

using testing::PtyTerminal;
using testing::ScratchFolder;

constexpr const char* upperHalfBlock = "\xE2\x96\x80";
constexpr const char* mediumShade = "\xE2\x96\x92";
constexpr int black = 0;

// The map drawn on a terminal of the size given, as that terminal shows it.
struct TerminalMapRun {
    ScratchFolder folder;
    std::unique_ptr<PtyTerminal> terminal;

    TerminalMapRun(int rows, int columns, std::vector<std::string> extra = {}, int status = 0) {
        folder.write("ZOR_QTH.DAT", testing::myStationFile);
        PtyTerminal::Options options = PtyTerminal::Options::withWindow(rows, columns);
        options.arguments = {"map", "--step", "5", "--hour", "0", "--threads", "2"};
        options.arguments.insert(options.arguments.end(), testing::marchWeather.begin(), testing::marchWeather.end());
        options.arguments.insert(options.arguments.end(), extra.begin(), extra.end());
        terminal = std::make_unique<PtyTerminal>(folder.path().string(), options);
        EXPECT_EQ(terminal->waitForExit(std::chrono::seconds(20)), status);
        terminal->settle();
    }
};

TEST(TerminalMapOnATerminal, FillsTheWindowWithTheLegendOnItsLastRow) {
    struct Case {
        int rows, columns;
    };
    for (const Case size : {Case{24, 80}, Case{30, 100}, Case{50, 160}}) {
        TerminalMapRun run(size.rows, size.columns);
        const PtyTerminal& t = *run.terminal;
        // The last row is the shell's, but a map has at least 24.
        const int legendRow = std::max(size.rows - 1, 24);
        EXPECT_TRUE(t.rowText(legendRow).starts_with("00Z FOT MHz:")) << size.columns << "x" << size.rows;
        // The disc's widest row reaches from one side of the map to the other.
        int widest = 0;
        for (int row = 1; row < legendRow; ++row) {
            int drawn = 0;
            for (int column = 1; column <= size.columns; ++column) drawn += t.cell(row, column).text != " " ? 1 : 0;
            widest = std::max(widest, drawn);
        }
        EXPECT_GE(widest, std::min(2 * (legendRow - 1), size.columns) - 2) << size.columns << "x" << size.rows;
    }
}

TEST(TerminalMapOnATerminal, NightInAShadeOfItsColourAndTheSeasColoursInTheLegend) {
    // At 00 UTC in March the night side faces Asia from the northern United States.
    TerminalMapRun run(24, 80, {"--to", "35.7,-139.7"});
    const PtyTerminal& t = *run.terminal;
    int shaded = 0;
    int lit = 0;
    int marks = 0;
    for (int row = 1; row <= 23; ++row) {
        for (int column = 1; column <= 80; ++column) {
            const PtyTerminal::Cell cell = t.cell(row, column);
            if (cell.text == mediumShade) {
                ++shaded;
                EXPECT_EQ(cell.background, black);
            }
            lit += cell.text == upperHalfBlock ? 1 : 0;
            marks += cell.text == "*" || cell.text == "+" ? 1 : 0;
        }
    }
    EXPECT_GT(shaded, 100);
    EXPECT_GT(lit, 100);
    EXPECT_EQ(marks, 2);
    const std::string legend = t.rowText(24);
    EXPECT_NE(legend.find("NIGHT *FROM +TO"), std::string::npos) << legend;
    // Each scale item shows its land colour and then its sea colour: the
    // blue of 5-10 MHz bright, then dark.
    int column = 3;
    while (column < 78 && !(t.cell(24, column).text == "5" && t.cell(24, column + 1).text == "-" &&
                            t.cell(24, column + 2).text == "1")) {
        ++column;
    }
    EXPECT_EQ(t.cell(24, column - 2).foreground, 9);
    EXPECT_EQ(t.cell(24, column - 1).foreground, 1);
}

// Nothing of the map is drawn black on black: no class, on land or at sea,
// by day or at night, on the map or in its legend, in any scale.
TEST(TerminalMapOnATerminal, NoClassBlackOnBlack) {
    for (const std::vector<std::string>& show :
         {std::vector<std::string>{}, {"--show", "quality"}, {"--show", "band", "--band", "20m"}}) {
        TerminalMapRun run(24, 80, show);
        const PtyTerminal& t = *run.terminal;
        int drawn = 0;
        for (int row = 1; row <= 24; ++row) {
            for (int column = 1; column <= 80; ++column) {
                const PtyTerminal::Cell cell = t.cell(row, column);
                if (cell.text != upperHalfBlock && cell.text != mediumShade && cell.text != "\xE2\x96\x88") continue;
                ++drawn;
                EXPECT_FALSE(cell.foreground == black && cell.background == black)
                    << (show.empty() ? "fot" : show[1]) << " row " << row << " column " << column;
            }
        }
        EXPECT_GT(drawn, 500);
    }
}

// A terminal smaller than the map needs is told the size it needs, and
// nothing is drawn; one larger than the largest map has that map, and the
// note says so.
TEST(TerminalMapOnATerminal, TooSmallIsToldTooLargeIsBounded) {
    {
        TerminalMapRun run(20, 60, {}, 1);
        const PtyTerminal& t = *run.terminal;
        EXPECT_NE(t.rawOutput().find("zorcast: the terminal has 60 columns and 20 rows, and the map needs at least 80 "
                                     "columns and 24 rows; enlarge it, or give --format svg --output FILE."),
                  std::string::npos)
            << t.rawOutput();
        EXPECT_EQ(t.rawOutput().find(upperHalfBlock), std::string::npos);
    }
    TerminalMapRun run(300, 600);
    const PtyTerminal& t = *run.terminal;
    EXPECT_TRUE(t.rowText(250).starts_with("00Z FOT MHz:"));
    for (int row = 1; row <= 250; ++row) EXPECT_EQ(t.cell(row, 501).text, " ") << row;
    EXPECT_TRUE(t.screenHasWords("zorcast: the map is drawn 500 columns by 250 rows, the most a terminal map takes; "
                                 "give --format svg for a larger one."));
}

}  // namespace
}  // namespace zorcast
