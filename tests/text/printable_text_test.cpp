/*
 * Checks that text from outside is made fit to show or pass on: excerpts cut to a short line,
 * bytes repaired to valid UTF-8, and dates brought to one form or refused.
 */
#include "text/printable_text.h"

#include "text/forecast_date.h"
#include "text/utf8_text.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

// The limit of 40 counts bytes, not characters: 39 letters and a two-byte letter make 41, so that
// letter is dropped whole. The quotes and the dots come on top of the limit.
TEST(Excerpt, KeepsAMessageToOneShortLine) {
    EXPECT_EQ(quotedExcerpt("EST"), "\"EST\"");
    EXPECT_EQ(quotedExcerpt(std::string(40, 'A')), "\"" + std::string(40, 'A') + "\"");
    EXPECT_EQ(quotedExcerpt(std::string(41, 'A')), "\"" + std::string(40, 'A') + "...\"");
    // Each control byte becomes one question mark, so a terminal shows the rest as plain text
    // instead of obeying it.
    EXPECT_EQ(excerpt("\x1b]0;PWNED\a\x1b[2J"), "?]0;PWNED??[2J");
    // Never cut inside a character: 39 letters and a two-byte one.
    EXPECT_EQ(excerpt(std::string(39, 'A') + "\xC3\xA9" + "tail"), std::string(39, 'A') + "...");
}

// The replacement is U+FFFD, three bytes long, once for each bad byte and not once per sequence:
// the three-byte surrogate gives three of them, so the result can be longer than the input.
TEST(ValidUtf8, ReplacesEveryByteThatIsNoCharacter) {
    struct {
        const char* text;
        const char* valid;
    } cases[] = {
        {"LONDON", "LONDON"},
        {"K\xC3\xB6LN", "K\xC3\xB6LN"},
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "\xE6\x9D\xB1\xE4\xBA\xAC"},
        {"\xF0\x9F\x93\xA1", "\xF0\x9F\x93\xA1"},
        {"K\xF6LN", "K\xEF\xBF\xBDLN"},              // Latin-1
        {"\x80", "\xEF\xBF\xBD"},                    // a lone continuation byte
        {"\xC3", "\xEF\xBF\xBD"},                    // cut at the end
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},    // overlong
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // beyond U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(validUtf8(c.text), c.valid) << c.text;
}

// One-digit months and days are padded, but the year needs two digits and blanks are refused.
// 02/29/00 passes, so year 00 counts as a leap year, as 2000 was and 1900 was not.
TEST(CalendarDate, TakesRealDatesOnly) {
    struct {
        const char* text;
        const char* date;  // nullptr: refused
    } cases[] = {
        {"03/21/90", "03/21/90"}, {"7/4/90", "07/04/90"}, {"12/31/99", "12/31/99"}, {"02/29/00", "02/29/00"},
        {"02/29/96", "02/29/96"}, {"02/29/99", nullptr},  {"02/30/00", nullptr},    {"13/01/00", nullptr},
        {"00/01/00", nullptr},    {"01/00/00", nullptr},  {"04/31/90", nullptr},    {"garbage", nullptr},
        {"03/21/1990", nullptr},  {"03/21/9", nullptr},   {"03-21-90", nullptr},    {"", nullptr},
        {" 3/21/90", nullptr},    {"03/21/90 ", nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> date = calendarDateText(c.text);
        if (c.date == nullptr) {
            EXPECT_FALSE(date.has_value()) << c.text;
        } else {
            EXPECT_EQ(date.value_or("(refused)"), c.date) << c.text;
        }
    }
}

}  // namespace
}  // namespace zorcast
