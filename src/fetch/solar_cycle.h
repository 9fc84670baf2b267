#pragma once

#include "text/calendar_date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorcast {

// One month of NOAA's predicted solar cycle: the predicted 10.7 cm radio
// flux with its high and low, and the sunspot number with its own.
struct PredictedMonth {
    int year = 0;
    int month = 0;
    float solarFlux = 0;
    float highFlux = 0;
    float lowFlux = 0;
    float sunspotNumber = 0;
};

struct SolarCycleReading {
    std::vector<PredictedMonth> months;
    std::string problem;  // what is wrong; empty when the whole prediction was read
};

// Reads predicted-solar-cycle.json as NOAA publishes it: an array of
// objects with "time-tag" ("2026-12"), "predicted_ssn", "high_ssn",
// "low_ssn", "predicted_f10.7", "high_f10.7" and "low_f10.7". The months
// must follow one another without a gap.
SolarCycleReading readSolarCycle(std::string_view json);

// The month of the date, if the prediction has it.
std::optional<PredictedMonth> predictionFor(const std::vector<PredictedMonth>& months, const CalendarDate& date);

}  // namespace zorcast
