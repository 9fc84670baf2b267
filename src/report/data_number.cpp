#include "report/data_number.h"

#include "text/number_text.h"

#include <cmath>
#include <string_view>

namespace zorcast {

namespace {

constexpr double kilometresPerMile = 1.609344;

}  // namespace

float wholeKilometres(float miles) { return static_cast<float>(std::round(miles * kilometresPerMile)); }

std::string dataNumber(float value) {
    if (!std::isfinite(value)) return {};
    const std::string text = formatNumber(value, NumberForm::Inner);
    const bool negative = text[0] == '-';
    const std::string_view digits = std::string_view(text).substr(1);
    std::string data = negative ? "-" : "";
    if (!digits.empty() && digits[0] == '.') data += '0';
    data += digits;
    return data;
}

}  // namespace zorcast
