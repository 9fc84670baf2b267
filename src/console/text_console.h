#pragma once

#include "console/console.h"

#include <string>

namespace zorcast {

// A console that only writes: the screens' texts collected as text, with
// their colours (ECMA-48) where asked for, for a run that shows a screen on
// a terminal without taking it over. Clearing and rows are left out; moving
// to a column pads with blanks; there is nothing to read.
class TextConsole final : public Console {
public:
    explicit TextConsole(bool colours) : colours_(colours) {}

    void clearScreen() override {}
    void moveTo(int row, int column) override;
    void moveToColumn(int column) override;
    void setColours(Colour foreground, Colour background) override;
    void setForeground(Colour foreground) override;
    void write(std::string_view text) override;
    void endLine() override;
    std::optional<std::string> readLine() override { return std::nullopt; }
    std::optional<int> readKey() override { return std::nullopt; }
    void tone() override {}
    CalendarDate systemDate() override;

    // What was written, the colours ended.
    std::string take();

private:
    bool colours_;
    bool coloured_ = false;
    std::string pen_;  // the colours in force
    int column_ = 1;
    std::string text_;
};

}  // namespace zorcast
