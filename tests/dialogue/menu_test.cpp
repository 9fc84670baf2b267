/*
 * Checks the main menu in two halves: menuCommandFor turns an answer into a command, and showMenu
 * draws the menu and returns the answer as typed, without interpreting it. The answer must be
 * queued before showMenu is called, because that call also reads it.
 */
#include "dialogue/menu.h"

#include "support/memory_console.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

struct DispatchCase {
    const char* answer;
    MenuCommand command;
};

class MenuDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

// Length decides first. One character is a command in either case, or shows the menu again if it
// stands for none; an empty or longer answer is taken as a location. Blanks are not trimmed, so "F
// " has two characters and is a location, while a single blank shows the menu again. The quotes in
// the failure text make such blanks visible.
TEST_P(MenuDispatchTest, OnlyOneCharacterIsACommand) {
    EXPECT_EQ(menuCommandFor(GetParam().answer), GetParam().command) << '"' << GetParam().answer << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MenuDispatchTest,
    ::testing::Values(DispatchCase{"F", MenuCommand::QuickForecast}, DispatchCase{"f", MenuCommand::QuickForecast},
                      DispatchCase{"E", MenuCommand::End}, DispatchCase{"e", MenuCommand::End},
                      DispatchCase{"Q", MenuCommand::End}, DispatchCase{"q", MenuCommand::End},
                      DispatchCase{"N", MenuCommand::NewParameters}, DispatchCase{"n", MenuCommand::NewParameters},
                      DispatchCase{"O", MenuCommand::ChangeDevice}, DispatchCase{"o", MenuCommand::ChangeDevice},
                      DispatchCase{"G", MenuCommand::GeneralReport}, DispatchCase{"g", MenuCommand::GeneralReport},
                      DispatchCase{"X", MenuCommand::ShowMenuAgain}, DispatchCase{"r", MenuCommand::ShowMenuAgain},
                      DispatchCase{"7", MenuCommand::ShowMenuAgain}, DispatchCase{" ", MenuCommand::ShowMenuAgain},
                      DispatchCase{"", MenuCommand::PathFrom}, DispatchCase{"FT", MenuCommand::PathFrom},
                      DispatchCase{"F ", MenuCommand::PathFrom}, DispatchCase{" F", MenuCommand::PathFrom},
                      DispatchCase{"MY STATION", MenuCommand::PathFrom}));

TEST(Menu, StandsOnRows8To15InCyanOnBlack) {
    MemoryConsole screen;
    screen.typeLine("Q");
    EXPECT_EQ(showMenu(screen, true, "PRN"), "Q");
    const char* rows[] = {"ENTER LOCATION OF TRANSMITTER,",
                          "OR ENTER AN \"F\" FOR A QUICK FORECAST,",
                          "OR ENTER A \"G\" FOR A GENERAL REPORT,",
                          "OR ENTER AN \"E\" OR \"Q\" TO TERMINATE THE PROGRAM,",
                          "OR ENTER AN \"N\" TO RERUN WITH NEW PARAMETERS.",
                          "OR ENTER AN \"O\" TO CHANGE OUTPUT DEVICE - CURRENTLY \"PRN\"",
                          "",
                          "FROM (Location) -> Q"};
    // Row 15 ends in the echoed answer, since the prompt line is also where the answer is typed.
    for (int r = 0; r < 8; ++r) EXPECT_EQ(screen.trimmedRow(8 + r), rows[r]);
    EXPECT_EQ(screen.trimmedRow(7), "");
    EXPECT_EQ(screen.cell(8, 1).foreground, Colour::Cyan);
    EXPECT_EQ(screen.cell(15, 1).foreground, Colour::Cyan);
    EXPECT_EQ(screen.cell(15, 1).background, Colour::Black);
    EXPECT_EQ(screen.clearCount(), 1);
}

TEST(Menu, KeepsTheScreenWhenAskedAndShowsControlCharactersInTheDeviceNameAsQuestionMarks) {
    MemoryConsole screen;
    screen.writeLine("kept");
    screen.typeLine("");
    // ESC [2J would clear a real terminal. Only the ESC byte is replaced, and the printable rest
    // stays, which gives LPT?[2J. The hex escape in the literal ends at the bracket, as that is no
    // hex digit.
    showMenu(screen, false, "LPT\x1b[2J");
    EXPECT_EQ(screen.trimmedRow(1), "kept");
    EXPECT_EQ(screen.trimmedRow(13), "OR ENTER AN \"O\" TO CHANGE OUTPUT DEVICE - CURRENTLY \"LPT?[2J\"");
}

}  // namespace
}  // namespace zorcast
