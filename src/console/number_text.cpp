/*
 * Turns floats into text of at most seven significant digits, and text back into floats. Going
 * out, a value is rounded to a digit string and a decimal exponent, and that exponent picks plain
 * or E notation. Coming in, a strict reading refuses whatever is not wholly a plain number, while
 * a lenient one takes what it can from the front and falls back to 0.
 */
#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zorcast {
namespace {

constexpr int significantDigits = 7;

// Digits without trailing zeros and the decimal exponent of the first digit.
struct RoundedDigits {
    std::string digits;
    int exponent = 0;
};

// printf does the rounding, so the exponent already counts a carry: 1500 prints as 1.500000e+03
// and becomes digits 15, exponent 3. The magnitude must be finite, as the loop below stops only at
// an e.
RoundedDigits roundToSignificantDigits(double magnitude) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, magnitude);
    RoundedDigits rounded;
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.') rounded.digits += *c;
    }
    rounded.exponent = std::atoi(c + 1);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0') rounded.digits.pop_back();
    return rounded;
}

// The exponent plus one is the count of digits before the point: 15 with exponent 3 is padded to
// 1500, 125 with 1 splits into 12.5, and 5 with -2 gives .05.
std::string fixedText(const RoundedDigits& rounded) {
    const int digitCount = static_cast<int>(rounded.digits.size());
    const int integerDigits = rounded.exponent + 1;
    if (integerDigits <= 0) return "." + std::string(static_cast<std::size_t>(-integerDigits), '0') + rounded.digits;
    if (integerDigits >= digitCount) {
        return rounded.digits + std::string(static_cast<std::size_t>(integerDigits - digitCount), '0');
    }
    return rounded.digits.substr(0, integerDigits) + "." + rounded.digits.substr(integerDigits);
}

std::string scientificText(const RoundedDigits& rounded) {
    std::string mantissa = rounded.digits.substr(0, 1);
    if (rounded.digits.size() > 1) mantissa += "." + rounded.digits.substr(1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", rounded.exponent < 0 ? '-' : '+',
                  std::abs(rounded.exponent));
    return mantissa + exponentText;
}

}  // namespace

std::string formatNumber(float value, NumberForm form) {
    // The first place belongs to the sign; negative zero gets a blank.
    std::string text = std::signbit(value) && value != 0 ? "-" : " ";
    if (std::isnan(value)) {
        text = " NAN";
    } else if (std::isinf(value)) {
        text += "INF";
    } else if (value == 0) {
        text += "0";
    } else {
        const RoundedDigits rounded = roundToSignificantDigits(std::fabs(static_cast<double>(value)));
        // Exponents -7 to 6 stay plain: 1234567 is written out, 10000000 becomes 1E+07.
        const bool fixed = rounded.exponent < significantDigits && rounded.exponent >= -significantDigits;
        text += fixed ? fixedText(rounded) : scientificText(rounded);
    }
    if (form == NumberForm::LineItem) text += ' ';
    return text;
}

std::optional<float> parseNumber(std::string_view text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    std::size_t end = text.find_last_not_of(' ') + 1;
    std::string_view number = text.substr(begin, end - begin);
    std::size_t i = 0;
    if (number[i] == '+' || number[i] == '-') ++i;
    int digits = 0;
    int points = 0;
    for (; i < number.size(); ++i) {
        if (number[i] >= '0' && number[i] <= '9') {
            ++digits;
        } else if (number[i] == '.' && points == 0) {
            ++points;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or point gets this far.
    if (digits == 0) return std::nullopt;
    const std::string copy(number);
    const float value = std::strtof(copy.c_str(), nullptr);
    // Too large a number comes back from strtof as infinity.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// Blanks are skipped even between digits, so "1 2X" gives 12. Without digits strtof converts
// nothing and the result is 0, as it is on overflow.
float leadingNumberValue(std::string_view text) {
    std::string number;
    bool signAllowed = true;
    bool pointSeen = false;
    for (char c : text) {
        if (c == ' ') continue;
        if ((c == '+' || c == '-') && signAllowed) {
            number += c;
        } else if (c >= '0' && c <= '9') {
            number += c;
        } else if (c == '.' && !pointSeen) {
            number += c;
            pointSeen = true;
        } else {
            break;
        }
        signAllowed = false;
    }
    const float value = std::strtof(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace zorcast
