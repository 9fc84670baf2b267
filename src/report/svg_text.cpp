#include "report/svg_text.h"

#include "text/decimal_digits.h"
#include "text/printable_text.h"
#include "text/utf8_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace zorcast {

std::string svgText(std::string_view text) {
    // Most texts (the program's own words, plain names) need no mending:
    // printable ASCII but the characters XML gives a meaning.
    static constexpr std::array<bool, 256> plainBytes = [] {
        std::array<bool, 256> plain{};
        for (int code = 0x20; code < 0x7f; ++code) {
            plain[static_cast<std::size_t>(code)] = code != '&' && code != '<' && code != '>' && code != '"';
        }
        return plain;
    }();
    if (std::all_of(text.begin(), text.end(), [](char c) { return plainBytes[static_cast<unsigned char>(c)]; })) {
        return std::string(text);
    }
    std::string safe;
    for (char c : validUtf8(printableText(text))) {
        switch (c) {
        case '&': safe += "&amp;"; break;
        case '<': safe += "&lt;"; break;
        case '>': safe += "&gt;"; break;
        case '"': safe += "&quot;"; break;
        default: safe += c;
        }
    }
    return safe;
}

double svgTextWidth(std::string_view text, double fontSize, bool bold) {
    double ems = 0;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if ((u & 0xC0) == 0x80) continue;  // a UTF-8 continuation: its character is counted once
        if (c == ' ') {
            ems += 0.32;
        } else if (c >= 'A' && c <= 'Z') {
            ems += c == 'M' || c == 'W' ? 1.0 : 0.8;
        } else if ((c >= 'a' && c <= 'z') || u >= 0x80) {
            ems += c == 'm' || c == 'w' ? 1.0 : 0.65;
        } else if (c >= '0' && c <= '9') {
            ems += 0.64;
        } else {
            ems += 0.45;
        }
    }
    return ems * fontSize * (bold ? 1.12 : 1.0);
}

char* writeSvgNumber(char* at, double value) {
    // As printf's "%.1f" writes it, without its cost: the tenths of a value
    // under 1e9 are off by far less than 1e-6 when scaled in double, so only
    // a value within that of a rounding tie needs the exact conversion.
    if (std::fabs(value) < 1e9) {
        const double tenths = value * 10;
        // The floor; for a value of naught or more that is its whole part.
        const double whole = tenths >= 0 ? static_cast<double>(static_cast<long long>(tenths)) : std::floor(tenths);
        const double fraction = tenths - whole;
        if (std::fabs(fraction - 0.5) > 1e-6) {
            const long long rounded = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
            const unsigned long long magnitude = rounded < 0 ? 0ULL - static_cast<unsigned long long>(rounded)
                                                             : static_cast<unsigned long long>(rounded);
            if (std::signbit(value)) *at++ = '-';  // printf's "-0.0" too
            const unsigned long long units = magnitude / 10;
            int digits = 1;
            for (unsigned long long ten = 10; digits < 19 && units >= ten; ten *= 10) ++digits;
            char* const point = at + digits;
            writeDigitsEndingAt(point, units);
            point[0] = '.';
            point[1] = static_cast<char>('0' + magnitude % 10);
            return point + 2;
        }
    }
    return std::to_chars(at, at + mostSvgNumberBytes(value), value, std::chars_format::fixed, 1).ptr;
}

void appendSvgNumber(std::string& out, double value) { appendSvg(out, SvgCoordinate{value}); }

std::string svgNumber(double value) {
    std::string text;
    appendSvgNumber(text, value);
    return text;
}

char* svg_pieces::write(char* at, SvgWhole number) { return std::to_chars(at, at + 20, number.value).ptr; }

}  // namespace zorcast
