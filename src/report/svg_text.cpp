#include "report/svg_text.h"

#include "text/printable_text.h"
#include "text/utf8_text.h"

#include <cstdio>

namespace zorcast {

std::string svgText(std::string_view text) {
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

std::string svgNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace zorcast
