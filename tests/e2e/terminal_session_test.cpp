/*
 * Runs the interactive program on a pseudo-terminal, types at it as a user would, and checks the
 * screen, the tones, the terminal settings, the PRN file and the exit status. Session supplies a
 * folder with a home station and a path list, and its helpers build on one another: start launches
 * the program, atMenu answers the opening questions, and atReviewKeys goes on to one finished
 * forecast. The program runs at its own pace, so typed input is followed by a wait for its effect
 * before anything is checked. The parameterised test takes one row of a table for each way of
 * ending the program.
 */
#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace zorcast {
namespace {

using testing::PtyTerminal;
using testing::ScratchFolder;

// Six answers, each ended by Enter; the first, 150, answers the solar flux question and lies
// within its 65-435 range.
constexpr const char* parameters = "150\r10\r3\r2\r4\r03/21/90\r";
// The trailing spaces count: the bar is 73 characters, which with an indent of 7 fills an
// 80-column row exactly.
constexpr const char* promptBar = "E=QUIT L=SEND TO OUTPUT DEVICE N=NEW PARAMETERS Q=QUIT R=CONTINUE        ";
constexpr const char* menuQuestion = "FROM (Location) -> ";

// Members are destroyed in reverse order, so the terminal goes before the folder its program works
// in.
struct Session {
    ScratchFolder folder;
    std::unique_ptr<PtyTerminal> terminal;

    // East longitudes are negative here, as Tokyo's -139.7 shows. The EOF entry ends the list, so
    // NEVER must not turn up in a report.
    explicit Session(const char* pathList = "LONDON,51.5,.1\nTOKYO,35.7,-139.7\nEOF,0,0\nNEVER,1,1\n") {
        folder.write("ZOR_QTH.DAT", testing::myStationFile);
        folder.write("ZOR_PATH.DAT", pathList);
    }
    // Replaces any terminal started before, so a reference returned by an earlier call is then no
    // longer valid.
    PtyTerminal& start(PtyTerminal::Options options = PtyTerminal::Options()) {
        terminal = std::make_unique<PtyTerminal>(folder.path().string(), options);
        return *terminal;
    }
    PtyTerminal& atMenu() {
        PtyTerminal& t = start();
        // EXPECT and not ASSERT, because ASSERT needs a function returning void; after a failure
        // here the caller's own checks still run.
        EXPECT_TRUE(t.waitForText("SOLAR FLUX (65-435)? "));
        t.type(parameters);
        EXPECT_TRUE(t.waitForText(menuQuestion));
        return t;
    }
    PtyTerminal& atReviewKeys() {
        PtyTerminal& t = atMenu();
        // The empty first answer takes the home station as the transmitter, which is why the
        // forecast is headed FROM MY STATION.
        t.type("\rLONDON\r51.5,.1\r");
        EXPECT_TRUE(t.waitForText(promptBar));
        // The tone follows the bar, so waiting for it as well lets callers count on from exactly
        // one.
        EXPECT_TRUE(t.waitUntil([&] { return t.bells() == 1; }));
        return t;
    }
};

// Blue is 1, green 2 and cyan 3, with 8 added for the bright shade, so these are not the digits of
// the escape codes; -1 is the terminal's default. A failure is reported at a line in this helper,
// so the message names the cell.
void expectColours(const PtyTerminal& t, int row, int column, int foreground, int background) {
    const PtyTerminal::Cell c = t.cell(row, column);
    EXPECT_EQ(c.foreground, foreground) << "row " << row << " column " << column;
    EXPECT_EQ(c.background, background) << "row " << row << " column " << column;
}

TEST(TerminalSession, BannerAndQuestionsInGreenOnBlack) {
    Session s;
    PtyTerminal& t = s.start();
    ASSERT_TRUE(t.waitForText("SOLAR FLUX (65-435)? "));
    EXPECT_EQ(t.rowText(1).substr(0, 43), "ZORCAST 1.0 - HF RADIO PROPAGATION FORECAST");
    expectColours(t, 1, 1, 2, 0);
    expectColours(t, 4, 1, 2, 0);
    // No text is expected in this far corner, so its colour shows that the whole screen was
    // painted and not only the cells written to.
    expectColours(t, 25, 80, 2, 0);
    // Just under the lower limit of 65, so the question must come again on the next row while the
    // refused answer stays on row 4.
    t.type("64.9\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.rowText(5).starts_with("SOLAR FLUX (65-435)? "); }));
    EXPECT_EQ(t.rowText(4).substr(0, 25), "SOLAR FLUX (65-435)? 64.9");
}

TEST(TerminalSession, MenuFromRow8InCyanOnBlack) {
    Session s;
    PtyTerminal& t = s.atMenu();
    EXPECT_EQ(t.rowText(8).substr(0, 30), "ENTER LOCATION OF TRANSMITTER,");
    EXPECT_EQ(t.rowText(13).substr(0, 57), "OR ENTER AN \"O\" TO CHANGE OUTPUT DEVICE - CURRENTLY \"PRN\"");
    EXPECT_EQ(t.rowText(15).substr(0, 19), menuQuestion);
    expectColours(t, 8, 1, 3, 0);
    expectColours(t, 15, 1, 3, 0);
}

TEST(TerminalSession, SinglePathForecastScreen) {
    Session s;
    PtyTerminal& t = s.atReviewKeys();
    EXPECT_EQ(t.rowText(1).substr(0, 44), "        RADIO PATH FROM MY STATION TO LONDON");
    EXPECT_EQ(t.rowText(6).substr(0, 63), "        ESTIMATED OVERALL SIGNAL QUALITY: RELATIVELY FAIR, 55 %");
    for (int row = 1; row <= 6; ++row) expectColours(t, row, 9, 12, 0);
    EXPECT_EQ(t.rowText(7), std::string(80, ' '));
    EXPECT_EQ(t.rowText(8), " UTC    LST    BANDWIDTH    MUF    FOT    UTC    LST    BANDWIDTH    MUF    FOT ");
    // Both ends of the row are checked, so a background that stops short of column 80 is noticed.
    expectColours(t, 8, 1, 10, 9);
    expectColours(t, 8, 80, 10, 9);
    for (int row = 9; row <= 20; ++row) {
        expectColours(t, row, 1, 14, 9);
        expectColours(t, row, 80, 14, 9);
    }
    EXPECT_EQ(t.rowText(9).substr(0, 12), " 0:00  19:00");
    // Twelve rows hold 24 hours in two halves: row 9 starts the left half at 0:00, and row 20,
    // eleven rows on, has 11:00 on the left and 23:00 on the right.
    EXPECT_EQ(t.rowText(20).substr(41, 5), "23:00");
    EXPECT_EQ(t.rowText(22), "       " + std::string(promptBar));
    for (int column = 8; column <= 80; ++column) expectColours(t, 22, column, 0, 13);
    // The bar's colour starts at column 8; the indent before it stays black.
    EXPECT_EQ(t.cell(22, 7).background, 0);
}

TEST(TerminalSession, ReviewKeysAreNotEchoedAndToneBeforeEachWait) {
    Session s;
    PtyTerminal& t = s.atReviewKeys();
    const std::string before = t.rowText(23) + t.rowText(24);
    t.type("X");
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 2; }));
    t.type("\x1b[A");  // a cursor key: one key, one tone
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 3; }));
    // The cursor key sends three bytes. Were they taken as separate keys, more tones would follow
    // the third, so the count is checked again once the output is quiet.
    t.settle();
    EXPECT_EQ(t.bells(), 3);
    EXPECT_EQ(t.rowText(23) + t.rowText(24), before);
    // L says, on the free row under the bar, that the report went out.
    t.type("L");
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 4; }));
    EXPECT_EQ(t.rowText(23), std::string(80, ' '));
    EXPECT_EQ(t.rowText(24).substr(0, 26), "THE REPORT WENT TO \"PRN\". ");
    t.type("Q");
    EXPECT_EQ(t.waitForExit(), 0);
    // The forecast stays on the screen.
    EXPECT_EQ(t.rowText(22), "       " + std::string(promptBar));
    EXPECT_EQ(t.rowText(1).substr(0, 44), "        RADIO PATH FROM MY STATION TO LONDON");
    const std::string prn = s.folder.read("PRN");
    // Each report ends in one form feed, so L sent one report and leaving with Q added none.
    EXPECT_EQ(std::count(prn.begin(), prn.end(), '\f'), 1);
}

TEST(TerminalSession, QuickForecastAboveTheRedrawnMenu) {
    Session s;
    PtyTerminal& t = s.atMenu();
    t.type("F\r45.5\r1200\r");
    // The menu question was on row 15 before anything was typed, so that condition alone would
    // hold at once; the heading shows that the forecast has been drawn.
    ASSERT_TRUE(t.waitUntil([&] { return t.rowText(15).starts_with(menuQuestion) && t.screenHas("Q U I C K"); }));
    EXPECT_TRUE(t.rowText(1).starts_with("                  *** Q U I C K   F O R C A S T   *** "));
    EXPECT_TRUE(t.rowText(2).starts_with("        PATH AZIMUTH IS 45.5 DEGREES TRUE, 1200 STAT. MILES DISTANCE "));
    expectColours(t, 1, 19, 12, 0);
    EXPECT_EQ(t.rowText(8).substr(0, 30), "ENTER LOCATION OF TRANSMITTER,");
    expectColours(t, 8, 1, 3, 0);
}

TEST(TerminalSession, GeneralReportSendsEveryDestinationThenTheMenu) {
    Session s;
    PtyTerminal& t = s.atMenu();
    t.type("G\r");
    ASSERT_TRUE(t.waitUntil([&] {
        const std::string prn = s.folder.read("PRN");
        // Two form feeds stand for LONDON and TOKYO, the entries before EOF. The file is read
        // afresh at each try because the program is still writing it.
        return std::count(prn.begin(), prn.end(), '\f') == 2 && t.rowText(15).starts_with(menuQuestion);
    }));
    // A tone goes with a wait for a key, so none means that the report ran through without
    // stopping.
    EXPECT_EQ(t.bells(), 0);
    expectColours(t, 8, 1, 3, 0);
    EXPECT_EQ(t.cell(1, 1).background, 0);
    const std::string prn = s.folder.read("PRN");
    EXPECT_NE(prn.find("RADIO PATH FROM MY STATION TO TOKYO\r\n"), std::string::npos);
    EXPECT_EQ(prn.find("NEVER"), std::string::npos);
}

// How each way out of the program leaves the terminal: settings as found,
// colours reset, cursor visible, and an exit status that says how it ended.
struct WayOut {
    const char* name;
    bool atKeyWait;
    const char* keys;  // typed to end it, or
    int signalNumber;  // sent to end it
    int status;
};

class TerminalRestoreTest : public ::testing::TestWithParam<WayOut> {};

TEST_P(TerminalRestoreTest, GivesTheTerminalBack) {
    const WayOut& way = GetParam();
    Session s;
    PtyTerminal& t = way.atKeyWait ? s.atReviewKeys() : s.atMenu();
    // A signal number of zero means that the way out is typed; the rows that send a signal have
    // null keys, which must not reach type.
    if (way.signalNumber != 0) {
        t.sendSignal(way.signalNumber);
    } else {
        t.type(way.keys);
    }
    EXPECT_EQ(t.waitForExit(), way.status) << way.name;
    const termios after = t.settings();
    const termios& before = t.initialSettings();
    EXPECT_EQ(after.c_lflag, before.c_lflag) << way.name;
    EXPECT_EQ(after.c_iflag, before.c_iflag) << way.name;
    EXPECT_EQ(after.c_oflag, before.c_oflag) << way.name;
    // VMIN and VTIME act only when ICANON is off, so restored flags alone would not show that
    // these were put back.
    EXPECT_EQ(after.c_cc[VMIN], before.c_cc[VMIN]) << way.name;
    EXPECT_EQ(after.c_cc[VTIME], before.c_cc[VTIME]) << way.name;
    EXPECT_TRUE(t.cursorVisible()) << way.name;
    EXPECT_EQ(t.penForeground(), -1) << way.name;
    EXPECT_EQ(t.penBackground(), -1) << way.name;
    // PRN must be there even when the program ends at the menu, before any report was asked for.
    EXPECT_TRUE(s.folder.exists("PRN")) << way.name;
}

// Control characters are typed as keys with no signal number, yet Ctrl-C must end with the same
// status as a real SIGINT, 130 on Linux. At the key wait ICANON is off, so the program receives
// the 0x04 byte itself and has to treat it as the end of input.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, TerminalRestoreTest,
    ::testing::Values(WayOut{"Q at the menu", false, "Q\r", 0, 0}, WayOut{"E at the review keys", true, "E", 0, 0},
                      WayOut{"end of input at a question", false, "\x04", 0, 0},
                      WayOut{"end of input at the key wait", true, "\x04", 0, 0},
                      WayOut{"SIGINT at a question", false, nullptr, SIGINT, 128 + SIGINT},
                      WayOut{"SIGTERM at a question", false, nullptr, SIGTERM, 128 + SIGTERM},
                      WayOut{"SIGHUP at a question", false, nullptr, SIGHUP, 128 + SIGHUP},
                      WayOut{"SIGINT at the key wait", true, nullptr, SIGINT, 128 + SIGINT},
                      WayOut{"SIGTERM at the key wait", true, nullptr, SIGTERM, 128 + SIGTERM},
                      WayOut{"SIGHUP at the key wait", true, nullptr, SIGHUP, 128 + SIGHUP},
                      WayOut{"SIGQUIT at the key wait", true, nullptr, SIGQUIT, 128 + SIGQUIT},
                      WayOut{"Ctrl-C at a question", false, "\x03", 0, 128 + SIGINT},
                      WayOut{"Ctrl-C at the key wait", true, "\x03", 0, 128 + SIGINT}));

// Here the program's process group has no shell to stop it for, so Ctrl-Z
// must simply come back to the key wait with the terminal as it was.
TEST(TerminalSession, CtrlZWhereNothingCanStopTheProgramIsHarmless) {
    Session s;
    PtyTerminal& t = s.atReviewKeys();
    t.type("\x1a");
    t.settle();
    EXPECT_FALSE(t.isStopped());
    // ICANON still off shows that the program is back at its key wait and not at a line question.
    EXPECT_EQ(t.settings().c_lflag & ICANON, 0u);
    t.type("Q");
    EXPECT_EQ(t.waitForExit(), 0);
    EXPECT_EQ(t.settings().c_lflag, t.initialSettings().c_lflag);
}

// The warning stands alone on the screen until a key is pressed; only then
// does the banner clear it away.
TEST(TerminalSession, ASmallTerminalIsWarnedAboutUntilAKeyIsPressed) {
    Session s;
    // The window is given as rows, then columns, while the warning names columns first; both are
    // below the 80 by 25 it asks for.
    PtyTerminal t(s.folder.path().string(), PtyTerminal::Options::withWindow(20, 70));
    ASSERT_TRUE(t.waitForWords("WARNING: THIS TERMINAL HAS 70 COLUMNS AND 20 ROWS; ENLARGE IT TO AT LEAST 80 "
                               "COLUMNS AND 25 ROWS TO SEE THE TABLES WHOLE. PRESS A KEY TO GO ON."));
    // Gives a banner that did not wait for the key time to appear before its absence is checked.
    t.settle(std::chrono::milliseconds(300));
    EXPECT_FALSE(t.screenHas("SOLAR FLUX"));
    EXPECT_TRUE(t.screenHas("WARNING: THIS TERMINAL HAS 70 COLUMNS"));
    t.type(" ");
    ASSERT_TRUE(t.waitForText("SOLAR FLUX (65-435)? "));
    EXPECT_FALSE(t.screenHas("WARNING"));
    t.type("\x04");
    EXPECT_EQ(t.waitForExit(), 0);
}

TEST(TerminalSession, KeyModeSettingsAreUndoneAfterTheKeyWait) {
    Session s;
    PtyTerminal& t = s.atMenu();
    // Taken at a question and not at the start, so the comparison below is with the program's own
    // line mode, whatever it changed on starting.
    const termios atQuestion = t.settings();
    t.type("\rLONDON\r51.5,.1\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 1; }));
    EXPECT_EQ(t.settings().c_lflag & (ICANON | ECHO), 0u);
    t.type("R");
    ASSERT_TRUE(t.waitForText("ENTER LOCATION OF TRANSMITTER,"));
    // The menu text can show before the program has finished changing modes, so the settings are
    // read only once it is quiet.
    t.settle();
    EXPECT_EQ(t.settings().c_lflag, atQuestion.c_lflag);
    t.type("Q\r");
    EXPECT_EQ(t.waitForExit(), 0);
}

// With no station anywhere, the first run says on one screen how to make one.
TEST(TerminalSession, AMissingHomeStationSaysHowToMakeOneAndExitStatusOne) {
    // A bare folder, because Session would write the home station whose absence is tested.
    ScratchFolder folder;
    PtyTerminal t(folder.path().string());
    EXPECT_EQ(t.waitForExit(), 1);
    const std::string said = t.rawOutput();
    EXPECT_NE(said.find("zorcast: there is no home station yet: no ZOR_QTH.DAT in " + folder.path().string()),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("zorcast station --name \"W0ZOR, MINNEAPOLIS MN\" --at EN34 --time-zone -6 --daylight 1"),
              std::string::npos);
    EXPECT_NE(t.settings().c_lflag & ECHO, 0u);
    EXPECT_TRUE(t.cursorVisible());
    EXPECT_FALSE(folder.exists("PRN"));
}

TEST(TerminalSession, NoColorLeavesColoursOut) {
    Session s;
    PtyTerminal& t = s.start(PtyTerminal::Options::withEnvironment({"NO_COLOR=1"}));
    ASSERT_TRUE(t.waitForText("SOLAR FLUX (65-435)? "));
    expectColours(t, 1, 1, -1, -1);
    // 32;40 is the escape code for green on black, the pair the banner has when colours are on.
    EXPECT_EQ(t.rawOutput().find("\x1b[32;40m"), std::string::npos);
}

}  // namespace
}  // namespace zorcast
