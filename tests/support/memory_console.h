#pragma once

#include "console/console.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace zorcast {

// An 80x25 screen held in memory, with scripted lines and keys, for tests.
// It follows the terminal's cursor rules: writing column 80 leaves the
// cursor there until the next character or line end, so a text that ends
// in column 80 followed by a line end takes one row; line ends on row 25
// scroll the screen up.
class MemoryConsole final : public Console {
public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    struct Cell {
        char character = ' ';
        Colour foreground = Colour::White;
        Colour background = Colour::Black;
    };

    void clearScreen() override;
    void moveTo(int row, int column) override;
    void moveToColumn(int column) override;
    void setColours(Colour foreground, Colour background) override;
    void setForeground(Colour foreground) override;
    void write(std::string_view text) override;
    void endLine() override;
    std::optional<std::string> readLine() override;
    std::optional<int> readKey() override;
    void tone() override;
    CalendarDate systemDate() override { return date_; }

    // Script: lines answer readLine and keys answer readKey, in order. When
    // a script runs out, the read reports end of input.
    void typeLine(std::string line) { lines_.push_back(std::move(line)); }
    void typeLines(std::initializer_list<std::string> lines);
    void pressKey(int key) { keys_.push_back(key); }
    void setDate(CalendarDate date) { date_ = date; }

    const Cell& cell(int row, int column) const { return screen_[row - 1][column - 1]; }
    // The 80 characters of a row.
    std::string rowText(int row) const;
    // A row without its trailing blanks.
    std::string trimmedRow(int row) const;
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }
    Colour foreground() const { return foreground_; }
    Colour background() const { return background_; }
    int clearCount() const { return clears_; }
    // What happened at the keyboard and the speaker, in order: "tone",
    // "key X", "line TEXT".
    const std::vector<std::string>& events() const { return events_; }
    // Every row as it stood when the cursor left it by a line end (and the
    // cursor's row at each clearing), 80 characters each: what was ever
    // shown, scrolled off or cleared rows included.
    const std::vector<std::string>& transcript() const { return transcript_; }
    // Whether a text was ever shown, also where it wrapped from one row to the next.
    bool hasShown(std::string_view text) const;

private:
    void newRow();
    void putCharacter(char c);

    std::array<std::array<Cell, columns>, rows> screen_{};
    int row_ = 1;
    int column_ = 1;
    bool wrapPending_ = false;
    Colour foreground_ = Colour::White;
    Colour background_ = Colour::Black;
    std::deque<std::string> lines_;
    std::deque<int> keys_;
    CalendarDate date_{10, 26, 1989};
    int clears_ = 0;
    std::vector<std::string> events_;
    std::vector<std::string> transcript_;
};

}  // namespace zorcast
