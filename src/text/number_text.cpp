#include "text/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorcast {
namespace {

constexpr int significantDigits = 7;

// Up to seven digits without trailing zeros, and the decimal exponent of the first.
struct RoundedDigits {
    char digits[significantDigits + 1] = {};
    int count = 0;
    int exponent = 0;
};

void digitsFromText(double magnitude, RoundedDigits& rounded) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", significantDigits - 1, magnitude);
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.') rounded.digits[rounded.count++] = *c;
    }
    rounded.exponent = std::atoi(c + 1);
}

constexpr double powersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

// The same digits as printf's correctly rounded %.6e, without its cost, for
// magnitudes from 1e-7 up to 1e7. A float scaled by an exact power of ten is
// off by far less than 1e-6 of a unit, so only values within that of a
// rounding tie need the slow path.
bool digitsByScaling(double magnitude, RoundedDigits& rounded) {
    if (!(magnitude >= 1e-7 && magnitude < 1e7)) return false;
    int shift = 0;
    while (magnitude * powersOfTen[shift] < 1e6) ++shift;
    const double scaled = magnitude * powersOfTen[shift];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    long digits = static_cast<long>(whole) + (fraction > 0.5 ? 1 : 0);
    rounded.exponent = 6 - shift;
    if (digits >= 10000000) {
        digits /= 10;
        ++rounded.exponent;
    }
    for (int i = significantDigits - 1; i >= 0; --i) {
        rounded.digits[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    rounded.count = significantDigits;
    return true;
}

RoundedDigits roundToSignificantDigits(double magnitude) {
    RoundedDigits rounded;
    if (!digitsByScaling(magnitude, rounded)) {
        rounded = RoundedDigits{};
        digitsFromText(magnitude, rounded);
    }
    while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0') --rounded.count;
    return rounded;
}

void appendFixed(std::string& text, const RoundedDigits& rounded) {
    const int integerDigits = rounded.exponent + 1;
    if (integerDigits <= 0) {
        text += '.';
        text.append(static_cast<std::size_t>(-integerDigits), '0');
        text.append(rounded.digits, static_cast<std::size_t>(rounded.count));
    } else if (integerDigits >= rounded.count) {
        text.append(rounded.digits, static_cast<std::size_t>(rounded.count));
        text.append(static_cast<std::size_t>(integerDigits - rounded.count), '0');
    } else {
        text.append(rounded.digits, static_cast<std::size_t>(integerDigits));
        text += '.';
        text.append(rounded.digits + integerDigits, static_cast<std::size_t>(rounded.count - integerDigits));
    }
}

void appendScientific(std::string& text, const RoundedDigits& rounded) {
    text += rounded.digits[0];
    if (rounded.count > 1) {
        text += '.';
        text.append(rounded.digits + 1, static_cast<std::size_t>(rounded.count - 1));
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", rounded.exponent < 0 ? '-' : '+',
                  std::abs(rounded.exponent));
    text += exponentText;
}

}  // namespace

std::string formatNumber(float value, NumberForm form) {
    std::string text;
    text += std::signbit(value) && value != 0 ? '-' : ' ';
    if (value == std::trunc(value) && std::fabs(value) < 1e7f) {
        // A whole number of up to seven digits is its own digits.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long>(std::fabs(value))).ptr;
        text.append(digits, end);
    } else if (std::isnan(value)) {
        text = " NAN";
    } else if (std::isinf(value)) {
        text += "INF";
    } else if (value == 0) {
        text += '0';
    } else {
        const RoundedDigits rounded = roundToSignificantDigits(std::fabs(static_cast<double>(value)));
        // Small values keep the plain form however many zeros follow the point.
        if (rounded.exponent < significantDigits) {
            appendFixed(text, rounded);
        } else {
            appendScientific(text, rounded);
        }
    }
    if (form == NumberForm::LineItem) text += ' ';
    return text;
}

std::optional<float> parseNumber(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find_last_not_of(' ') + 1;
    const std::string_view number = text.substr(begin, end - begin);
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
    if (digits == 0) return std::nullopt;
    const std::string copy(number);
    const float value = std::strtof(copy.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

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
