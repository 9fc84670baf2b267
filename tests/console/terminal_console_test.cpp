/*
 * Draws on a console whose output is a pipe and checks the escape sequences that come out. One
 * helper runs a test's drawing steps, adds a tone, ends the console and returns all the bytes, so
 * the drawing comes first, then the bell, then whatever the console sends as it goes.
 */
#include "console/terminal_console.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace zorcast {
namespace {

// What the console sends, read back through a pipe.
std::string sent(TerminalConsole::Options options, void (*draw)(TerminalConsole&)) {
    int toTest[2];
    int fromConsole[2];
    EXPECT_EQ(::pipe(toTest), 0);
    EXPECT_EQ(::pipe(fromConsole), 0);
    {
        // The inner scope ends the console while the pipe is still open for writing, so its
        // closing sequences are captured too. Nothing reads before that, so the output has to fit
        // in the pipe's buffer.
        TerminalConsole console(toTest[0], fromConsole[1], options);
        draw(console);
        console.tone();
    }
    ::close(fromConsole[1]);
    std::string bytes;
    char buffer[512];
    // The read returns 0 only once the write end is closed; left open, this loop would wait
    // forever.
    for (ssize_t n; (n = ::read(fromConsole[0], buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
    for (int fd : {toTest[0], toTest[1], fromConsole[0]}) ::close(fd);
    return bytes;
}

TEST(TerminalConsole, MapsThePcPaletteOntoAnsiColours) {
    const std::string bytes = sent({}, [](TerminalConsole& c) {
        c.setColours(Colour::Blue, Colour::Red);
        c.setColours(Colour::LightBlue, Colour::LightRed);
        c.setColours(Colour::Yellow, Colour::LightMagenta);
        c.setForeground(Colour::Brown);
    });
    EXPECT_NE(bytes.find("\x1b[34;41m"), std::string::npos);
    EXPECT_NE(bytes.find("\x1b[94;101m"), std::string::npos);
    EXPECT_NE(bytes.find("\x1b[93;105m"), std::string::npos);
    // Brown is ANSI's plain yellow, 33, while Yellow above is the bright one, 93.
    EXPECT_NE(bytes.find("\x1b[33m"), std::string::npos);
}

TEST(TerminalConsole, PositionsClearsAndEndsLines) {
    const std::string bytes = sent({}, [](TerminalConsole& c) {
        c.clearScreen();
        c.moveTo(8, 1);
        c.moveToColumn(9);
        c.writeLine("x");
    });
    // 4 + 3 + 6 + 4 + 3 bytes make 20, which leaves out the bell and what follows it.
    EXPECT_EQ(bytes.substr(0, 20), "\x1b[2J\x1b[H\x1b[8;1H\x1b[9Gx\r\n");
}

TEST(TerminalConsole, WithoutColourKeepsEverythingElse) {
    TerminalConsole::Options options;
    options.colour = false;
    const std::string bytes = sent(options, [](TerminalConsole& c) {
        c.setColours(Colour::Green, Colour::Black);
        c.clearScreen();
    });
    EXPECT_EQ(bytes.find("\x1b[32;40m"), std::string::npos);
    EXPECT_NE(bytes.find("\x1b[2J"), std::string::npos);
}

TEST(TerminalConsole, ToneOnTheLinuxConsoleSetsPitchAndLength) {
    TerminalConsole::Options options;
    options.linuxConsoleTone = true;
    // The Linux console is given 500 Hz and 55 ms before the bell that uses them.
    EXPECT_NE(sent(options, [](TerminalConsole&) {}).find("\x1b[10;500]\x1b[11;55]\a"), std::string::npos);
    EXPECT_NE(sent({}, [](TerminalConsole&) {}).find('\a'), std::string::npos);
}

TEST(TerminalConsole, GivesTheColoursAndCursorBackAtTheEnd) {
    const std::string bytes = sent({}, [](TerminalConsole& c) { c.setColours(Colour::Black, Colour::LightMagenta); });
    EXPECT_EQ(bytes.substr(bytes.size() - 10), "\x1b[0m\x1b[?25h");
}

}  // namespace
}  // namespace zorcast
