#pragma once

#include "console/console.h"
#include "text/number_answer.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

// Shows the prompt followed by "? " and reads one line holding `count`
// numbers (1, or 2 separated by a comma), each as parseNumber accepts it.
// An answer of any other form shows the prompt again on the next line. An
// empty answer to a one-number question counts as 0; for two numbers it is
// refused. Nothing is returned at end of input.
std::optional<NumberAnswer> askNumbers(Console& console, std::string_view prompt, int count);

// Asks one number until the answer lies in [low, high], asking again
// silently. Nothing at end of input.
std::optional<float> askNumberInRange(Console& console, std::string_view prompt, float low, float high);

// Shows the prompt exactly as written and returns the whole typed line,
// which may be empty. Nothing is returned at end of input.
std::optional<std::string> askLine(Console& console, std::string_view prompt);

}  // namespace zorcast
