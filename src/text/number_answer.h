#pragma once

#include <optional>
#include <string_view>

namespace zorcast {

struct NumberAnswer {
    float first = 0;
    float second = 0;
};

// The numbers of one answer: `count` numbers (1, or 2 separated by a comma),
// each as parseNumber accepts it. An empty answer to a one-number question
// counts as 0; for two numbers it is refused. Nothing when refused.
std::optional<NumberAnswer> parseNumberAnswer(std::string_view answer, int count);

}  // namespace zorcast
