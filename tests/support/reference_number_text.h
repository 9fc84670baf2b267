#pragma once

// The number texts by printf's correctly rounded digits alone, the slow way
// their rules read, to hold the program's quick texts against: the same
// bytes for every 32-bit value.
#include "text/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zorcast::testing {

inline std::string referenceNumberText(float value, NumberForm form) {
    const std::string blank = form == NumberForm::LineItem ? " " : "";
    if (std::isnan(value)) return " NAN" + blank;
    std::string text(1, std::signbit(value) && value != 0 ? '-' : ' ');
    const double magnitude = std::fabs(double{value});
    char printed[64];
    if (std::isinf(value)) {
        text += "INF";
    } else if (magnitude == std::trunc(magnitude) && magnitude < 1e7) {
        std::snprintf(printed, sizeof printed, "%.0f", magnitude);
        text += printed;
    } else {
        // d.dddddde±x: seven significant digits, trailing zeros dropped.
        std::snprintf(printed, sizeof printed, "%.6e", magnitude);
        std::string digits = std::string(1, printed[0]) + std::string(printed + 2, 6);
        const int exponent = std::atoi(printed + 9);
        while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
        const int whole = exponent + 1;
        if (exponent >= 7) {
            text += digits.substr(0, 1);
            if (digits.size() > 1) text += "." + digits.substr(1);
            std::snprintf(printed, sizeof printed, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
            text += printed;
        } else if (whole <= 0) {
            text += "." + std::string(static_cast<std::size_t>(-whole), '0') + digits;
        } else if (whole >= static_cast<int>(digits.size())) {
            text += digits + std::string(static_cast<std::size_t>(whole) - digits.size(), '0');
        } else {
            text += digits.substr(0, static_cast<std::size_t>(whole)) + "." +
                    digits.substr(static_cast<std::size_t>(whole));
        }
    }
    return text + blank;
}

// The data formats' text: no leading blank, a zero before a bare point,
// nothing for an infinity or NaN.
inline std::string referenceDataNumber(float value) {
    if (!std::isfinite(value)) return {};
    const std::string text = referenceNumberText(value, NumberForm::Inner);
    return (text[0] == '-' ? "-" : "") + std::string(text[1] == '.' ? "0" : "") + text.substr(1);
}

// The five-character table text by the number text of the nudged value,
// cut as its rules read.
inline std::string referenceTableText(float valueMHz) {
    const auto rightJustified = [](const std::string& text) { return std::string(5 - text.size(), ' ') + text; };
    const float nudged = static_cast<float>(double{valueMHz} + 0.001f);
    std::string body = referenceNumberText(nudged, NumberForm::Inner);
    if (body[0] == ' ') body.erase(0, 1);
    if (body.find('E') != std::string::npos) return "*****";
    const std::size_t point = body.find('.');
    if (point == std::string::npos) return body.size() <= 5 ? rightJustified(body) : "*****";
    for (const std::size_t decimals : {2, 1}) {
        const std::string cut = body.substr(0, point + 1 + decimals);
        if (cut.size() <= 5) return rightJustified(cut);
    }
    const std::string whole = body.substr(0, point);
    return whole.size() <= 5 ? rightJustified(whole) : "*****";
}

}  // namespace zorcast::testing
