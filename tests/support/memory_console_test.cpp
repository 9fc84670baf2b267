#include "support/memory_console.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

TEST(MemoryConsole, ATextEndingInColumn80ThenALineEndTakesOneRow) {
    MemoryConsole screen;
    screen.writeLine(std::string(80, 'a'));
    screen.writeLine("next");
    EXPECT_EQ(screen.rowText(1), std::string(80, 'a'));
    EXPECT_EQ(screen.trimmedRow(2), "next");
    EXPECT_EQ(screen.cursorRow(), 3);
}

TEST(MemoryConsole, ALongerTextWrapsOntoTheNextRow) {
    MemoryConsole screen;
    screen.write(std::string(81, 'b'));
    EXPECT_EQ(screen.trimmedRow(2), "b");
    EXPECT_EQ(screen.cursorColumn(), 2);
}

TEST(MemoryConsole, ClearingPaintsWithTheCurrentBackground) {
    MemoryConsole screen;
    screen.setColours(Colour::LightRed, Colour::Blue);
    screen.clearScreen();
    EXPECT_EQ(screen.cell(25, 80).background, Colour::Blue);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST(MemoryConsole, ALineEndOnTheLastRowScrollsUp) {
    MemoryConsole screen;
    for (int i = 1; i <= 26; ++i) screen.writeLine("row " + std::to_string(i));
    EXPECT_EQ(screen.trimmedRow(1), "row 3");
    EXPECT_EQ(screen.trimmedRow(24), "row 26");
}

TEST(MemoryConsole, ReadLineEchoesAndReadKeyDoesNot) {
    MemoryConsole screen;
    screen.typeLine("150");
    screen.pressKey('L');
    screen.write("? ");
    EXPECT_EQ(screen.readLine(), "150");
    EXPECT_EQ(screen.trimmedRow(1), "? 150");
    EXPECT_EQ(screen.readKey(), 'L');
    EXPECT_EQ(screen.trimmedRow(2), "");
    EXPECT_EQ(screen.readLine(), std::nullopt);
    EXPECT_EQ(screen.readKey(), std::nullopt);
}

}  // namespace
}  // namespace zorcast
