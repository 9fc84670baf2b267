#include "dialogue/ask.h"

namespace zorcast {

std::optional<NumberAnswer> askNumbers(Console& console, std::string_view prompt, int count) {
    for (;;) {
        console.write(prompt);
        console.write("? ");
        const std::optional<std::string> answer = console.readLine();
        if (!answer) return std::nullopt;
        if (std::optional<NumberAnswer> numbers = parseNumberAnswer(*answer, count)) return numbers;
    }
}

std::optional<float> askNumberInRange(Console& console, std::string_view prompt, float low, float high) {
    for (;;) {
        const std::optional<NumberAnswer> answer = askNumbers(console, prompt, 1);
        if (!answer) return std::nullopt;
        if (answer->first >= low && answer->first <= high) return answer->first;
    }
}

std::optional<std::string> askLine(Console& console, std::string_view prompt) {
    console.write(prompt);
    return console.readLine();
}

}  // namespace zorcast
