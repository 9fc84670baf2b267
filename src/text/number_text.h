#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

enum class NumberForm {
    LineItem,  // followed by one blank, as a number printed among the items of a line
    Inner,     // without that blank, for use inside other texts
};

// The text of a number: a blank for zero and positive values or a minus sign
// for negative ones, then the value rounded to 7 significant digits with
// trailing zeros removed, no zero before the point of a value below 1 (.5)
// and no point for a whole value; a small value keeps that form whatever its
// size (.00000005). A magnitude that rounds to 1e7 or more is written with a
// power of ten: 1.234568E+07. Infinities and NaN, which no answer can
// produce, read INF and NAN.
std::string formatNumber(float value, NumberForm form = NumberForm::LineItem);

// Room for any number text: the longest is the smallest value, whose 44
// zeros after the point come before its digits, with a sign and a blank.
constexpr int maximumNumberTextBytes = 64;

// The number text written at a place with room for maximumNumberTextBytes;
// returns where it ends.
char* writeNumber(char* at, float value, NumberForm form = NumberForm::LineItem);
// The number text appended to the text.
void appendNumber(std::string& out, float value, NumberForm form = NumberForm::LineItem);

// The number as machine-readable formats want it, appended to the text: the
// number text without its leading blank and with a zero before a bare
// decimal point (0.5, -0.5, 104.47). Nothing is appended for an infinity or
// NaN, which no data format can carry as a number: false then.
bool appendDataNumber(std::string& out, float value);
// The same written at a place with room for maximumNumberTextBytes; returns
// where it ends, the place itself for an infinity or NaN.
char* writeDataNumber(char* at, float value);

// An answer that is a number: blanks around it, an optional sign, digits with
// at most one decimal point and at least one digit; nothing else (no
// exponent, no thousands separator). The value must fit a 32-bit real.
std::optional<float> parseNumber(std::string_view text);

// The value of the decimal number at the start of a text, 0 when it does not
// start with one: blanks are ignored, a sign, digits and one decimal point
// are taken, and the first other character ends the number ("4/" gives 4,
// "/9" gives 0).
float leadingNumberValue(std::string_view text);

}  // namespace zorcast
