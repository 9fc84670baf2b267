/*
 * Shows the menu with its FROM question and sorts an answer into a command. The two functions
 * share no state: the caller hands showMenu's answer to menuCommandFor, and an answer that is no
 * command is itself the name of the transmitter's place.
 */
#include "dialogue/menu.h"

#include "dialogue/ask.h"
#include "text/printable_text.h"

namespace zorcast {

// Six option lines on rows 8 to 13 and an empty row 14 put the question on row 15; another line
// here would move it down.
constexpr int menuRow = 8;
constexpr int noteRow = 6;  // above the menu, one row left free between

MenuCommand menuCommandFor(std::string_view answer) {
    if (answer.size() != 1) return MenuCommand::PathFrom;
    switch (answer[0]) {
    case 'F': case 'f': return MenuCommand::QuickForecast;
    case 'G': case 'g': return MenuCommand::GeneralReport;
    case 'E': case 'e': case 'Q': case 'q': return MenuCommand::End;
    case 'N': case 'n': return MenuCommand::NewParameters;
    case 'O': case 'o': return MenuCommand::ChangeDevice;
    // A digit or a blank also ends here, so a place cannot be given a name of one character.
    default: return MenuCommand::ShowMenuAgain;
    }
}

std::optional<std::string> showMenu(Console& console, bool clearFirst, std::string_view deviceName,
                                    std::string_view note) {
    if (clearFirst) console.clearScreen();
    if (!note.empty()) {
        console.setColours(Colour::Cyan, Colour::Black);
        console.showStatusLine(noteRow, note);
    }
    // The position is absolute, so the menu starts on the same row whether or not the screen was
    // cleared or a note was written.
    console.moveTo(menuRow, 1);
    console.setColours(Colour::Cyan, Colour::Black);
    console.writeLine("ENTER LOCATION OF TRANSMITTER,");
    console.writeLine("OR ENTER AN \"F\" FOR A QUICK FORECAST,");
    console.writeLine("OR ENTER A \"G\" FOR A GENERAL REPORT,");
    console.writeLine("OR ENTER AN \"E\" OR \"Q\" TO TERMINATE THE PROGRAM,");
    console.writeLine("OR ENTER AN \"N\" TO RERUN WITH NEW PARAMETERS.");
    console.writeLine("OR ENTER AN \"O\" TO CHANGE OUTPUT DEVICE - CURRENTLY \"" + printableText(deviceName) + "\"");
    console.endLine();
    return askLine(console, "FROM (Location) -> ");
}

}  // namespace zorcast
