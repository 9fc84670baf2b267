#include "report/data_number.h"

#include "console/number_text.h"

#include <cmath>

namespace zorcast {

namespace {

constexpr double kilometresPerMile = 1.609344;

}  // namespace

float wholeKilometres(float miles) { return static_cast<float>(std::round(miles * kilometresPerMile)); }

std::string dataNumber(float value) {
    const std::string text = formatNumber(value, NumberForm::Inner);
    const bool negative = text[0] == '-';
    const std::string_view digits = std::string_view(text).substr(1);
    std::string data = negative ? "-" : "";
    if (!digits.empty() && digits[0] == '.') data += '0';
    data += digits;
    return data;
}

std::optional<float> tableValue(std::string_view text) { return parseNumber(text); }

std::string tableDataNumber(std::string_view text) {
    const std::optional<float> value = tableValue(text);
    return value ? dataNumber(*value) : std::string();
}

int labelHour(std::string_view label) { return static_cast<int>(leadingNumberValue(label.substr(0, 2))); }

}  // namespace zorcast
