/*
 * Builds a screen as one string, which take() hands over and empties. Colour changes go into the
 * text at once and into pen_, which write() sends again after a reset by endLine() or take().
 * Without colours_, pen_ stays empty and no escape sequence is added.
 */
#include "console/text_console.h"

#include "io/system_date.h"
#include "text/sgr.h"

namespace zorcast {

void TextConsole::moveTo(int, int column) { moveToColumn(column); }

void TextConsole::moveToColumn(int column) {
    // Moves only to the right; a column already reached or passed adds nothing.
    if (column > column_) write(std::string(static_cast<std::size_t>(column - column_), ' '));
}

void TextConsole::setColours(Colour foreground, Colour background) {
    if (!colours_) return;
    pen_ = "\x1b[" + std::to_string(foregroundSgr(foreground)) + ";" + std::to_string(backgroundSgr(background)) + "m";
    text_ += pen_;
    coloured_ = true;
}

void TextConsole::setForeground(Colour foreground) {
    if (!colours_) return;
    const std::string sequence = "\x1b[" + std::to_string(foregroundSgr(foreground)) + "m";
    // Added, not replaced, so that the background set before comes back with pen_.
    pen_ += sequence;
    text_ += sequence;
    coloured_ = true;
}

void TextConsole::write(std::string_view text) {
    // The colours go on after a line end, as on the screen.
    if (!coloured_ && !pen_.empty()) {
        text_ += pen_;
        coloured_ = true;
    }
    text_ += text;
    const std::size_t lastBreak = text.rfind('\n');
    // Counts bytes: "ab\ncd" leaves column 1 + 5 - 2 - 1 = 3.
    column_ = lastBreak == std::string_view::npos ? column_ + static_cast<int>(text.size())
                                                  : 1 + static_cast<int>(text.size() - lastBreak - 1);
}

void TextConsole::endLine() {
    // The colours end with the line, so that the terminal's own stand after it.
    if (coloured_) text_ += "\x1b[0m";
    coloured_ = false;
    text_ += '\n';
    column_ = 1;
}

CalendarDate TextConsole::systemDate() { return localSystemDate(); }

std::string TextConsole::take() {
    if (coloured_) text_ += "\x1b[0m";
    coloured_ = false;
    std::string text = std::move(text_);
    // A moved-from string's content is unspecified, so it is emptied explicitly.
    text_.clear();
    return text;
}

}  // namespace zorcast
