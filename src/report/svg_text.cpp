#include "report/svg_text.h"

#include "text/printable_text.h"
#include "text/utf8_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zorcast {

std::string svgText(std::string_view text) {
    // Most texts (the program's own words, plain names) need no mending.
    bool plain = true;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        plain = plain && code >= 0x20 && code < 0x7f && c != '&' && c != '<' && c != '>' && c != '"';
    }
    if (plain) return std::string(text);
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

void appendSvgNumber(std::string& out, double value) {
    // As printf's "%.1f" writes it, without its cost: the tenths of a value
    // under 1e9 are off by far less than 1e-6 when scaled in double, so only
    // a value within that of a rounding tie needs the exact conversion.
    if (std::fabs(value) < 1e9) {
        const double tenths = value * 10;
        const double whole = std::floor(tenths);
        const double fraction = tenths - whole;
        if (std::fabs(fraction - 0.5) > 1e-6) {
            const long long rounded = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
            unsigned long long magnitude = rounded < 0 ? 0ULL - static_cast<unsigned long long>(rounded)
                                                       : static_cast<unsigned long long>(rounded);
            char text[32];
            char* const end = text + sizeof text;
            char* at = end;
            *--at = static_cast<char>('0' + magnitude % 10);
            *--at = '.';
            magnitude /= 10;
            do {
                *--at = static_cast<char>('0' + magnitude % 10);
                magnitude /= 10;
            } while (magnitude != 0);
            if (std::signbit(value)) *--at = '-';  // printf's "-0.0" too
            out.append(at, end);
            return;
        }
    }
    char text[64];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    out.append(text, written.ptr);
}

std::string svgNumber(double value) {
    std::string text;
    appendSvgNumber(text, value);
    return text;
}

void appendSvgPiece(std::string& out, SvgWhole number) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number.value).ptr);
}

}  // namespace zorcast
