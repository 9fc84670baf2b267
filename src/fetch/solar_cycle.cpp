#include "fetch/solar_cycle.h"

#include <nlohmann/json.hpp>

namespace zorcast {
namespace {

// A number member of the month, or nothing.
std::optional<float> numberOf(const nlohmann::json& month, const char* name) {
    const auto member = month.find(name);
    if (member == month.end() || !member->is_number()) return std::nullopt;
    return member->get<float>();
}

}  // namespace

SolarCycleReading readSolarCycle(std::string_view text) {
    SolarCycleReading reading;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) {
        reading.problem = "it is no JSON array of months";
        return reading;
    }
    for (std::size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& month = json[i];
        const std::string where = "month " + std::to_string(i + 1) + " of the prediction";
        const auto tag = month.is_object() ? month.find("time-tag") : month.end();
        PredictedMonth predicted;
        char extra = 0;
        if (tag == month.end() || !tag->is_string() ||
            std::sscanf(tag->get<std::string>().c_str(), "%4d-%2d%c", &predicted.year, &predicted.month, &extra) != 2 ||
            predicted.month < 1 || predicted.month > 12) {
            reading.problem = where + " has no time-tag of the form YYYY-MM";
            reading.months.clear();
            return reading;
        }
        const std::optional<float> flux = numberOf(month, "predicted_f10.7");
        const std::optional<float> high = numberOf(month, "high_f10.7");
        const std::optional<float> low = numberOf(month, "low_f10.7");
        const std::optional<float> ssn = numberOf(month, "predicted_ssn");
        if (!flux || !high || !low || !ssn || *flux <= 0 || *flux > 1000 || *low > *flux || *high < *flux) {
            reading.problem = where + " (" + tag->get<std::string>() + ") lacks its predicted, high and low flux";
            reading.months.clear();
            return reading;
        }
        predicted.solarFlux = *flux;
        predicted.highFlux = *high;
        predicted.lowFlux = *low;
        predicted.sunspotNumber = *ssn;
        if (!reading.months.empty()) {
            const PredictedMonth& last = reading.months.back();
            const int next = last.year * 12 + last.month;  // the month after the last, counted from 1
            if (predicted.year * 12 + predicted.month - 1 != next) {
                reading.problem = "a month is missing before " + tag->get<std::string>();
                reading.months.clear();
                return reading;
            }
        }
        reading.months.push_back(predicted);
    }
    if (reading.months.empty()) reading.problem = "it holds no month";
    return reading;
}

std::optional<PredictedMonth> predictionFor(const std::vector<PredictedMonth>& months, const CalendarDate& date) {
    for (const PredictedMonth& month : months) {
        if (month.year == date.year && month.month == date.month) return month;
    }
    return std::nullopt;
}

}  // namespace zorcast
