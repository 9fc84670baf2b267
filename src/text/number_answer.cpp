/*
 * Splits a two-number answer at its first comma and leaves the reading of each part to
 * parseNumber, so one refused part refuses the whole answer.
 */
#include "text/number_answer.h"

#include "text/number_text.h"

namespace zorcast {

std::optional<NumberAnswer> parseNumberAnswer(std::string_view answer, int count) {
    if (count == 1) {
        if (answer.find_first_not_of(' ') == std::string_view::npos) return NumberAnswer{};
        const std::optional<float> value = parseNumber(answer);
        if (!value) return std::nullopt;
        return NumberAnswer{*value, 0};
    }
    const std::size_t comma = answer.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<float> first = parseNumber(answer.substr(0, comma));
    // A second comma stays in this part and parseNumber refuses it: "1,2,3" leaves "2,3".
    const std::optional<float> second = parseNumber(answer.substr(comma + 1));
    if (!first || !second) return std::nullopt;
    return NumberAnswer{*first, *second};
}

}  // namespace zorcast
