#include "text/number_text.h"

#include "text/decimal_digits.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorcast {
namespace {

constexpr int significantDigits = 7;

// Up to seven digits without trailing zeros, and the decimal exponent of the
// first. The room beyond them lets any eight of them be copied at once.
struct RoundedDigits {
    char digits[2 * (significantDigits + 1)] = {};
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

// The power of two of a positive double: m times 2 to it, m from 1 up to 2.
int binaryExponent(double magnitude) {
    return static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7ff) - 1023;
}

// Where the search for the shift may start for the magnitudes of each
// power of two from 1e-7 up to 1e7: one short of the least shift that
// takes the largest of them to a million. Every shift below that leaves
// them under a hundred thousand, far from a million whatever the rounding.
constexpr int lowestBinaryExponent = -24;
constexpr int highestBinaryExponent = 23;
constexpr auto firstShiftToTry = [] {
    std::array<int, highestBinaryExponent - lowestBinaryExponent + 1> first{};
    for (int exponent = lowestBinaryExponent; exponent <= highestBinaryExponent; ++exponent) {
        double largest = 1;  // 2 to the exponent plus one, beyond every magnitude of the power
        for (int i = 0; i < exponent + 1; ++i) largest *= 2;
        for (int i = 0; i > exponent + 1; --i) largest /= 2;
        int shift = 0;
        while (largest * powersOfTen[shift] < 1e6) ++shift;
        first[static_cast<std::size_t>(exponent - lowestBinaryExponent)] = shift > 0 ? shift - 1 : 0;
    }
    return first;
}();

// The same digits as printf's correctly rounded %.6e, without its cost, for
// magnitudes from 1e-7 up to 1e7. A float scaled by an exact power of ten is
// off by far less than 1e-6 of a unit, so only values within that of a
// rounding tie need the slow path.
bool digitsByScaling(double magnitude, RoundedDigits& rounded) {
    if (!(magnitude >= 1e-7 && magnitude < 1e7)) return false;
    // The least shift that brings the magnitude to a million or more, found
    // from where its power of two lets it start.
    int shift = firstShiftToTry[binaryExponent(magnitude) - lowestBinaryExponent];
    while (magnitude * powersOfTen[shift] < 1e6) ++shift;
    const double scaled = magnitude * powersOfTen[shift];
    const double whole = static_cast<double>(static_cast<long>(scaled));  // the floor of a positive value
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    long digits = static_cast<long>(whole) + (fraction > 0.5 ? 1 : 0);
    rounded.exponent = 6 - shift;
    if (digits >= 10000000) {
        digits /= 10;
        ++rounded.exponent;
    }
    // Seven digits, the first alone and then two at a time.
    rounded.digits[0] = static_cast<char>('0' + digits / 1000000);
    long rest = digits % 1000000;
    for (int pair = 2; pair >= 0; --pair) {
        std::memcpy(rounded.digits + 1 + 2 * pair, digitPairs + 2 * (rest % 100), 2);
        rest /= 100;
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

char* writeDigits(char* out, const char* digits, int count) {
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
}

// The same for digits of a RoundedDigits, eight bytes copied at once: the
// text has room for them, and what lies beyond the count is written over or
// left past the end.
char* writeRoundedDigits(char* out, const RoundedDigits& rounded, int first, int count) {
    std::memcpy(out, rounded.digits + first, significantDigits + 1);
    return out + count;
}

char* writeZeros(char* out, int count) {
    std::memset(out, '0', static_cast<std::size_t>(count));
    return out + count;
}

char* writeFixed(char* out, const RoundedDigits& rounded, bool zeroBeforePoint) {
    const int integerDigits = rounded.exponent + 1;
    if (integerDigits <= 0) {
        if (zeroBeforePoint) *out++ = '0';
        *out++ = '.';
        out = writeZeros(out, -integerDigits);
        return writeRoundedDigits(out, rounded, 0, rounded.count);
    }
    if (integerDigits >= rounded.count) {
        out = writeRoundedDigits(out, rounded, 0, rounded.count);
        return writeZeros(out, integerDigits - rounded.count);
    }
    out = writeRoundedDigits(out, rounded, 0, integerDigits);
    *out++ = '.';
    return writeRoundedDigits(out, rounded, integerDigits, rounded.count - integerDigits);
}

char* writeScientific(char* out, const RoundedDigits& rounded) {
    *out++ = rounded.digits[0];
    if (rounded.count > 1) {
        *out++ = '.';
        out = writeRoundedDigits(out, rounded, 1, rounded.count - 1);
    }
    // A float's decimal exponent has two digits: from E-45 to E+38.
    const int exponent = std::abs(rounded.exponent);
    *out++ = 'E';
    *out++ = rounded.exponent < 0 ? '-' : '+';
    *out++ = static_cast<char>('0' + exponent / 10);
    *out++ = static_cast<char>('0' + exponent % 10);
    return out;
}

// The text of a finite value's magnitude, with or without a zero before a
// bare decimal point.
// Most of the model's figures are the floats nearest whole hundredths
// (18.64, 93.27). A magnitude from 0.01 up to 1e5 shifted to seven digits
// (by less than 1e7 over itself) keeps at least two of them after the
// point; within four millionths of itself of a hundredth, its hundredths
// lie within 4e-6 of it and its seven digits less than 0.4 of a unit from
// that hundredth's, well away from a tie: they are the hundredth's and
// zeros. Nothing is written otherwise.
char* writeNearHundredths(char* out, double magnitude, bool zeroBeforePoint) {
    if (!(magnitude >= 0.01 && magnitude < 1e5)) return nullptr;
    const double hundredths = magnitude * 100;
    const auto nearest = static_cast<unsigned long long>(hundredths + 0.5);
    if (!(std::fabs(hundredths - static_cast<double>(nearest)) < 4e-6 * magnitude)) return nullptr;
    const unsigned long long units = nearest / 100;
    const unsigned long long cents = nearest % 100;
    if (units > 0) {
        int digits = 1;
        for (unsigned long long ten = 10; units >= ten; ten *= 10) ++digits;
        out += digits;
        writeDigitsEndingAt(out, units);
    } else if (zeroBeforePoint) {
        *out++ = '0';
    }
    if (cents == 0) return out;
    *out++ = '.';
    std::memcpy(out, digitPairs + 2 * cents, 2);
    return out + (cents % 10 == 0 ? 1 : 2);
}

char* writeMagnitude(char* out, float value, bool zeroBeforePoint) {
    if (value == std::trunc(value) && std::fabs(value) < 1e7f) {
        // A whole number of up to seven digits is its own digits.
        return std::to_chars(out, out + 8, static_cast<long>(std::fabs(value))).ptr;
    }
    if (char* const end = writeNearHundredths(out, std::fabs(static_cast<double>(value)), zeroBeforePoint)) return end;
    const RoundedDigits rounded = roundToSignificantDigits(std::fabs(static_cast<double>(value)));
    // Small values keep the plain form however many zeros follow the point.
    if (rounded.exponent < significantDigits) return writeFixed(out, rounded, zeroBeforePoint);
    return writeScientific(out, rounded);
}

}  // namespace

char* writeNumber(char* at, float value, NumberForm form) {
    if (std::isnan(value)) {
        at = writeDigits(at, " NAN", 4);
    } else {
        *at++ = std::signbit(value) && value != 0 ? '-' : ' ';
        at = std::isinf(value) ? writeDigits(at, "INF", 3) : writeMagnitude(at, value, false);
    }
    if (form == NumberForm::LineItem) *at++ = ' ';
    return at;
}

std::string formatNumber(float value, NumberForm form) {
    char text[maximumNumberTextBytes];
    return std::string(text, writeNumber(text, value, form));
}

void appendNumber(std::string& out, float value, NumberForm form) {
    char text[maximumNumberTextBytes];
    out.append(text, writeNumber(text, value, form));
}

char* writeDataNumber(char* at, float value) {
    if (!std::isfinite(value)) return at;
    if (std::signbit(value) && value != 0) *at++ = '-';
    return writeMagnitude(at, value, true);
}

bool appendDataNumber(std::string& out, float value) {
    char text[maximumNumberTextBytes];
    const char* const end = writeDataNumber(text, value);
    out.append(text, static_cast<std::size_t>(end - text));
    return end != text;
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
    // Both readings round correctly; strtof is asked only where from_chars
    // finds the value beyond a float's range, as it does not give one then.
    const std::string_view withoutPlus = number[0] == '+' ? number.substr(1) : number;
    float value = 0;
    const std::from_chars_result read = std::from_chars(withoutPlus.data(), withoutPlus.data() + withoutPlus.size(), value);
    if (read.ec != std::errc{} || read.ptr != withoutPlus.data() + withoutPlus.size()) {
        value = std::strtof(std::string(number).c_str(), nullptr);
    }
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
