#pragma once

#include "console/message.h"
#include "io/system_date.h"
#include "text/colour.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

// A key that delivers several bytes at once (cursor keys, function keys,
// a multi-byte character): one key that is never a command.
inline constexpr int multiByteKey = 256;

// The text console of 80 columns and 25 rows, its keyboard, tone and clock.
// Rows and columns count from 1. Reads return nothing at end of input or
// when a terminating signal has arrived; the program then ends.
class Console {
public:
    virtual ~Console() = default;

    // Paints the whole screen with the current colours and homes the cursor.
    virtual void clearScreen() = 0;
    virtual void moveTo(int row, int column) = 0;
    virtual void moveToColumn(int column) = 0;
    virtual void setColours(Colour foreground, Colour background) = 0;
    virtual void setForeground(Colour foreground) = 0;
    // Writes text at the cursor; a text that ends exactly in column 80 and is
    // followed by a line end takes one row.
    virtual void write(std::string_view text) = 0;
    virtual void endLine() = 0;
    void writeLine(std::string_view text) {
        write(text);
        endLine();
    }
    // A message at the cursor, without a line end.
    virtual void writeMessage(const Message& message) {
        for (const MessagePart& part : message) write(part.text);
    }
    // A short line at a row that the screen leaves free, the cursor left
    // where it was; a transcript has no such rows and leaves it out.
    virtual void showStatusLine(int row, std::string_view text) {
        (void)row;
        (void)text;
    }
    // When the screen is too small for the program's screens, says so where
    // it can be read and waits for a key. False at end of input.
    virtual bool warnAboutSize() { return true; }

    // A whole line typed with echo, without its line end.
    virtual std::optional<std::string> readLine() = 0;
    // One key without echo: its byte (0-255) or multiByteKey.
    virtual std::optional<int> readKey() = 0;
    // 500 Hz for one tick of the PC timer, about 55 ms.
    virtual void tone() = 0;
    // Sends what is written so far. Returns 0, or the system's error number
    // of the first write the output refused since the console was made.
    virtual int flushOutput() { return 0; }
    // That error number without sending anything: 0 while every write went.
    virtual int outputError() const { return 0; }
    // Why the reading stopped before the end of the input, as a sentence
    // without the program's name ("the answers ... stop short: ..."); empty
    // when it did not.
    virtual std::string inputProblem() const { return {}; }
    virtual CalendarDate systemDate() = 0;
};

}  // namespace zorcast
