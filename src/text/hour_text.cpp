#include "text/hour_text.h"

#include "propagation/hourly_table.h"

#include <array>

namespace zorcast {
namespace {

// The hour's number text and ":00", its last five characters: the hour
// right-justified in two places.
constexpr std::array<std::array<char, 5>, hoursPerDay> labels = [] {
    std::array<std::array<char, 5>, hoursPerDay> made{};
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        made[hour] = {hour < 10 ? ' ' : static_cast<char>('0' + hour / 10), static_cast<char>('0' + hour % 10), ':',
                      '0', '0'};
    }
    return made;
}();

}  // namespace

std::string_view hourLabel(int hour) {
    const std::array<char, 5>& label = labels[static_cast<std::size_t>(hour)];
    return {label.data(), label.size()};
}

}  // namespace zorcast
