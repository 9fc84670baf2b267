#include "text/hour_text.h"

#include "propagation/hourly_table.h"
#include "text/number_text.h"

#include <array>
#include <string>

namespace zorcast {
namespace {

// The number text of the hour and ":00", its last five characters.
std::array<std::string, hoursPerDay> makeLabels() {
    std::array<std::string, hoursPerDay> labels;
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const std::string text = formatNumber(static_cast<float>(hour), NumberForm::Inner) + ":00";
        labels[hour] = text.substr(text.size() - 5);
    }
    return labels;
}

}  // namespace

std::string_view hourLabel(int hour) {
    static const std::array<std::string, hoursPerDay> labels = makeLabels();
    return labels[static_cast<std::size_t>(hour)];
}

}  // namespace zorcast
