#include "report/svg_text.h"

#include "text/printable_text.h"
#include "text/utf8_text.h"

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

}  // namespace zorcast
