#pragma once

#include <string>
#include <string_view>

namespace zorcast {

// A name as it may be shown on the screen or sent to the printer: control
// characters (codes below 32, and 127), the escape character among them,
// become "?", so that no name can drive the terminal or the printer.
std::string printableText(std::string_view text);
// The same appended to a text.
void appendPrintable(std::string& out, std::string_view text);

// A name between double quotes, as it may be shown ("PRN").
std::string quotedName(std::string_view text);

// A text that a message quotes back: control characters shown as "?", and
// no more than its first 40 characters followed by "..." when it is
// longer, so that a message stays one line.
std::string excerpt(std::string_view text);

// The same between double quotes.
std::string quotedExcerpt(std::string_view text);

// The text without the blanks, tabs and carriage returns at its two ends.
std::string trimmed(std::string_view text);

}  // namespace zorcast
