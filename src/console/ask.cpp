#include "console/ask.h"

#include "console/number_text.h"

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
    const std::optional<float> second = parseNumber(answer.substr(comma + 1));
    if (!first || !second) return std::nullopt;
    return NumberAnswer{*first, *second};
}

std::optional<NumberAnswer> askNumbers(Console& console, std::string_view prompt, int count) {
    for (;;) {
        console.write(prompt);
        console.write("? ");
        const std::optional<std::string> answer = console.readLine();
        if (!answer) return std::nullopt;
        if (std::optional<NumberAnswer> numbers = parseNumberAnswer(*answer, count)) return numbers;
    }
}

std::optional<std::string> askLine(Console& console, std::string_view prompt) {
    console.write(prompt);
    return console.readLine();
}

}  // namespace zorcast
