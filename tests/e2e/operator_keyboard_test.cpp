#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

namespace zorcast {
namespace {

using namespace std::chrono_literals;
using testing::PtyTerminal;
using testing::ScratchFolder;

constexpr const char* parameters = "150\r10\r3\r2\r4\r03/21/90\r";
constexpr const char* promptBar = "E=QUIT L=SEND TO OUTPUT DEVICE N=NEW PARAMETERS Q=QUIT R=CONTINUE        ";
constexpr const char* menuQuestion = "FROM (Location) -> ";
constexpr const char* left = "\x1b[D";
constexpr const char* right = "\x1b[C";
constexpr const char* up = "\x1b[A";
constexpr const char* home = "\x1b[H";
constexpr const char* end = "\x1b[F";
constexpr const char* del = "\x1b[3~";

std::string trimmed(std::string row) {
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

struct Session {
    ScratchFolder folder;
    std::unique_ptr<PtyTerminal> terminal;

    Session() {
        folder.write("ZOR_QTH.DAT", testing::myStationFile);
        folder.write("ZOR_PATH.DAT", "LONDON,51.5,.1\nTOKYO,35.7,-139.7\n");
    }
    PtyTerminal& atMenu(PtyTerminal::Options options = PtyTerminal::Options()) {
        terminal = std::make_unique<PtyTerminal>(folder.path().string(), options);
        PtyTerminal& t = *terminal;
        EXPECT_TRUE(t.waitForText("SOLAR FLUX (65-435)? "));
        t.type(parameters);
        EXPECT_TRUE(t.waitForText(menuQuestion));
        return t;
    }
    PtyTerminal& atReviewKeys(PtyTerminal::Options options = PtyTerminal::Options()) {
        PtyTerminal& t = atMenu(options);
        t.type("\rLONDON\r51.5,.1\r");
        EXPECT_TRUE(t.waitForText(promptBar));
        EXPECT_TRUE(t.waitUntil([&] { return t.bells() == 1; }));
        return t;
    }
};

// Operators press Enter after every answer, also after a review key: that
// Enter is no answer to the question that follows.
TEST(EnterAfterAKey, BelongsToTheKey) {
    Session s;
    PtyTerminal& t = s.atReviewKeys();
    t.type("R\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.rowText(15).starts_with(menuQuestion); }));
    t.settle(400ms);
    EXPECT_EQ(trimmed(t.rowText(15)), trimmed(menuQuestion));
    EXPECT_EQ(trimmed(t.rowText(16)), "");

    t.type("\rLONDON\r51.5,.1\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 2; }));
    t.type("L\r");
    t.settle(400ms);
    EXPECT_EQ(t.bells(), 3);  // the tone of the next key wait, none for the Enter
    t.type("N\r");
    ASSERT_TRUE(t.waitForText("SOLAR FLUX (65-435)? "));
    t.settle(400ms);
    EXPECT_EQ(trimmed(t.rowText(4)), "SOLAR FLUX (65-435)?");
    EXPECT_EQ(trimmed(t.rowText(5)), "");
    t.type("\x04");
    EXPECT_EQ(t.waitForExit(), 0);
}

// Left, Right, Home, End, Delete and Backspace edit the answer where it
// stands on the screen; what was typed before comes back with Up.
TEST(LineEditing, EditsTheAnswerInPlace) {
    Session s;
    PtyTerminal& t = s.atMenu();
    t.type("\r");
    ASSERT_TRUE(t.waitForText("  TO (Location) -> "));
    // LONON, back two, D: LONDON; then XLONDON at Home, deleted; a stray letter rubbed out.
    t.type(std::string("LONON") + left + left + "D" + home + "X" + home + del + end + "Z\x7f");
    t.settle();
    EXPECT_EQ(trimmed(t.rowText(16)), "  TO (Location) -> LONDON");
    EXPECT_EQ(t.cell(16, 20).foreground, 3);  // the answer in the question's colours
    EXPECT_EQ(t.cursorColumn(), 26);
    t.type(std::string(left) + left + right + right + "\r51.5,.1\r");
    ASSERT_TRUE(t.waitForText(promptBar));
    EXPECT_EQ(t.rowText(1).substr(0, 44), "        RADIO PATH FROM MY STATION TO LONDON");
    t.type("L");
    ASSERT_TRUE(t.waitForText("THE REPORT WENT TO"));
    t.type("R");
    ASSERT_TRUE(t.waitForText(menuQuestion));
    // Up brings back the answers of this run, the latest first.
    t.type("\r");
    ASSERT_TRUE(t.waitForText("  TO (Location) -> "));
    t.type(std::string(up) + up);
    t.settle();
    EXPECT_EQ(trimmed(t.rowText(16)), "  TO (Location) -> LONDON");
    // The kill key empties the answer; Ctrl-D at an empty answer ends the program.
    t.type("\x15");
    t.settle();
    EXPECT_EQ(trimmed(t.rowText(16)), "  TO (Location) ->");
    t.type("\x04");
    EXPECT_EQ(t.waitForExit(), 0);
    const std::string prn = s.folder.read("PRN");
    EXPECT_NE(prn.find("RADIO PATH FROM MY STATION TO LONDON\r\n"), std::string::npos);
    EXPECT_EQ(prn.find('\x1b'), std::string::npos);
}

TEST(LineEditing, AnAnswerLongerThanItsRowWrapsAndStillEdits) {
    Session s;
    PtyTerminal& t = s.atMenu();
    t.type("\r");
    ASSERT_TRUE(t.waitForText("  TO (Location) -> "));
    const std::string longName(100, 'A');
    t.type(longName);
    for (int i = 0; i < 70; ++i) t.type(left);
    t.type("B");
    t.settle();
    // The B stands in the thirty-first place of the answer, on the answer's first row.
    EXPECT_EQ(t.rowText(16).substr(19, 31), std::string(30, 'A') + "B");
    EXPECT_EQ(t.rowText(17).substr(0, 40), std::string(40, 'A'));
    t.type("\x15\x04");
    EXPECT_EQ(t.waitForExit(), 0);
}

TEST(GeneralReport, TheMenuSaysWhatWentWhere) {
    Session s;
    PtyTerminal& t = s.atMenu();
    t.type("G\r");
    ASSERT_TRUE(t.waitForText("2 REPORTS WENT TO \"PRN\"."));
    EXPECT_TRUE(t.rowText(6).starts_with("2 REPORTS WENT TO \"PRN\"."));
    EXPECT_TRUE(t.rowText(8).starts_with("ENTER LOCATION OF TRANSMITTER,"));
    EXPECT_TRUE(t.rowText(15).starts_with(menuQuestion));
    EXPECT_EQ(t.cursorRow(), 15);
    EXPECT_EQ(t.cursorColumn(), 20);
    // The note is for the menu right after the report only.
    t.type("X\r");
    t.settle();
    EXPECT_EQ(trimmed(t.rowText(6)), "");
    t.type("Q\r");
    EXPECT_EQ(t.waitForExit(), 0);
}

// A notice wraps between words, and the program's words stand in capitals.
TEST(Messages, WrapAtBlanksInCapitals) {
    Session s;
    PtyTerminal& t = s.atMenu();
    t.type("O\rno/such/folder/PRN\r");
    ASSERT_TRUE(t.waitForWords("THE OUTPUT DEVICE \"no/such/folder/PRN\" CANNOT BE OPENED (NO SUCH FILE OR "
                               "DIRECTORY); REPORTS STILL GO TO \"PRN\". PRESS A KEY FOR THE MENU."));
    for (int row = 1; row < 25; ++row) {
        const std::string here = t.rowText(row);
        const std::string next = t.rowText(row + 1);
        const bool wordCut = here.back() != ' ' && next.front() != ' ' && here.find("PRESS") == std::string::npos;
        EXPECT_FALSE(wordCut && here.find("DEVICE") != std::string::npos) << here << "|" << next;
    }
    t.type(" Q\r");
    EXPECT_EQ(t.waitForExit(), 0);
}

// The home station as the output device: refused in the dialogue's words,
// and the menu that follows still names the old device.
TEST(Messages, AFileTheProgramReadsIsRefusedAsTheDevice) {
    Session s;
    PtyTerminal& t = s.atMenu();
    t.type("O\rZOR_QTH.DAT\r");
    ASSERT_TRUE(t.waitForWords("THE OUTPUT DEVICE \"ZOR_QTH.DAT\" IS THE HOME-STATION FILE THE PROGRAM READS, SO "
                               "REPORTS STILL GO TO \"PRN\"; NAME ANOTHER FILE WITH O. PRESS A KEY FOR THE MENU."));
    t.type(" ");
    // The menu again, on a cleared screen.
    ASSERT_TRUE(t.waitUntil([&] { return trimmed(t.rowText(15)) == "FROM (Location) ->"; }));
    EXPECT_EQ(trimmed(t.rowText(13)), "OR ENTER AN \"O\" TO CHANGE OUTPUT DEVICE - CURRENTLY \"PRN\"");
    EXPECT_EQ(trimmed(t.rowText(17)), "");
    t.type("Q\r");
    EXPECT_EQ(t.waitForExit(), 0);
    EXPECT_EQ(s.folder.read("ZOR_QTH.DAT"), testing::myStationFile);
}

// Ctrl-C or Ctrl-D at a question: the shell's prompt comes on a fresh line.
TEST(WaysOut, EndOnAFreshLine) {
    for (const char* key : {"\x03", "\x04"}) {
        Session s;
        PtyTerminal& t = s.atMenu();
        // Ctrl-D ends the program at an empty answer, as a shell does.
        if (key[0] == 3) t.type("ABC");
        ASSERT_TRUE(t.waitForText(key[0] == 3 ? "FROM (Location) -> ABC" : "FROM (Location) -> "));
        t.type(key);
        t.waitForExit();
        EXPECT_EQ(t.cursorColumn(), 1) << (key[0] == 3 ? "Ctrl-C" : "Ctrl-D");
        EXPECT_EQ(t.cursorRow(), 16);
    }
}

// Ctrl-Z and back at the review keys: the screen is drawn again. (No shell
// can stop the program in this terminal, so it comes back at once.)
TEST(CtrlZ, DrawsTheScreenAgainWhenTheProgramGoesOn) {
    Session s;
    PtyTerminal& t = s.atReviewKeys();
    const std::size_t barsBefore = count(t.rawOutput(), promptBar);
    t.type("\x1a");
    ASSERT_TRUE(t.waitUntil([&] { return count(t.rawOutput(), promptBar) == barsBefore + 1; }));
    t.settle();
    EXPECT_EQ(t.rowText(22), "       " + std::string(promptBar));
    EXPECT_EQ(t.rowText(1).substr(0, 44), "        RADIO PATH FROM MY STATION TO LONDON");
    EXPECT_EQ(t.cell(9, 1).background, 9);
    t.type("Q");
    EXPECT_EQ(t.waitForExit(), 0);
}

TEST(NoColour, TheBarStandsOutInReverseVideo) {
    Session s;
    PtyTerminal& t = s.atReviewKeys(PtyTerminal::Options::withEnvironment({"NO_COLOR=1"}));
    EXPECT_TRUE(t.cell(22, 8).reverse);
    EXPECT_TRUE(t.cell(22, 80).reverse);
    EXPECT_FALSE(t.cell(22, 7).reverse);
    EXPECT_FALSE(t.cell(9, 1).reverse);
    EXPECT_FALSE(t.cell(1, 9).reverse);
    EXPECT_EQ(t.cell(22, 8).background, -1);
    t.type("Q");
    EXPECT_EQ(t.waitForExit(), 0);
}

// On the Linux console the tone sets the bell's pitch and length; they go
// back to the console's defaults when the program ends.
TEST(LinuxConsole, TheBellGetsItsDefaultsBack) {
    Session s;
    PtyTerminal& t = s.atReviewKeys(PtyTerminal::Options::withEnvironment({"TERM=linux"}));
    EXPECT_NE(t.rawOutput().find("\x1b[10;500]\x1b[11;55]\a"), std::string::npos);
    t.type("Q");
    EXPECT_EQ(t.waitForExit(), 0);
    const std::string& raw = t.rawOutput();
    EXPECT_NE(raw.find("\x1b[10]\x1b[11]"), std::string::npos);
    EXPECT_GT(raw.rfind("\x1b[10]\x1b[11]"), raw.rfind("\x1b[10;500]"));
}

// A dumb terminal: the review key is taken alone and not echoed.
TEST(DumbTerminal, TheReviewKeyIsNotEchoed) {
    Session s;
    auto t = std::make_unique<PtyTerminal>(s.folder.path().string(),
                                           PtyTerminal::Options::withEnvironment({"TERM=dumb"}));
    ASSERT_TRUE(t->waitForText("SOLAR FLUX (65-435)? "));
    t->type(parameters);
    ASSERT_TRUE(t->waitForText(menuQuestion));
    t->type("\rLONDON\r51.5,.1\r");
    ASSERT_TRUE(t->waitForText(promptBar));
    ASSERT_TRUE(t->waitUntil([&] { return t->bells() == 1; }));
    const std::size_t before = t->rawOutput().size();
    t->type("x");
    ASSERT_TRUE(t->waitUntil([&] { return t->bells() == 2; }));
    t->type("q");
    EXPECT_EQ(t->waitForExit(), 0);
    const std::string after = t->rawOutput().substr(before);
    EXPECT_EQ(after.find('x'), std::string::npos) << after;
    EXPECT_EQ(after.find('q'), std::string::npos) << after;
}

}  // namespace
}  // namespace zorcast
