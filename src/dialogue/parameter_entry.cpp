#include "dialogue/parameter_entry.h"

#include "dialogue/ask.h"
#include "text/number_text.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace zorcast {
namespace {

constexpr const char* bannerTitle = "ZORCAST " ZORCAST_VERSION " - HF RADIO PROPAGATION FORECAST";
constexpr const char* bannerCredit = "WRITTEN BY THE ZORCAST DEVELOPERS FOR RADIO AMATEURS EVERYWHERE";
constexpr float unbounded = std::numeric_limits<float>::infinity();

struct Question {
    const char* linesShownFirst[2];
    const char* prompt;
    float low;
    float high;
    float ForecastParameters::*field;
};

constexpr Question questions[] = {
    {{nullptr, nullptr}, "SOLAR FLUX (65-435)", 65, 435, &ForecastParameters::solarFlux},
    {{nullptr, nullptr}, "A-INDEX", -unbounded, unbounded, &ForecastParameters::aIndex},
    {{nullptr, nullptr}, "POLAR-K INDEX (0-9)", 0, 9, &ForecastParameters::kIndex},
    {{"SOLAR ACTIVITY: 0=VERY LOW, 1=LOW, 2=MODERATE, 3=HIGH,", "and 4=VERY HIGH:"},
     "SOLAR ACTIVITY (0-4)", 0, 4, &ForecastParameters::solarActivity},
    // "SEVERE STORE" is the line as operators have always read it; kept on purpose.
    {{"GEO-MAGNETIC FIELD: 0=SEVERE STORE, 1=MAJOR STORM,", "2=MINOR STORM, 3=ACTIVE, 4=UNSETTLED, and 5=QUIET:"},
     "GEO-MAGNETIC FIELD: (0-5)", 0, 5, &ForecastParameters::geomagneticField},
};

// The numeric value of characters first to first + 1 (counted from 1).
float valueAtPositions(const std::string& text, std::size_t first) {
    if (text.size() < first) return 0;
    return leadingNumberValue(std::string_view(text).substr(first - 1, 2));
}

}  // namespace

const char* conditionPrefixFor(float geomagneticField) {
    if (geomagneticField < 3) return "VERY UNSTABLE-";
    if (geomagneticField < 4) return "UNSTABLE-";
    if (geomagneticField < 5) return "RELATIVELY ";
    return "CLEAR-";
}

std::string forecastDateFor(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100, date.year % 100);
    return text;
}

void deriveDateValues(const HomeStation& home, ForecastParameters& parameters) {
    parameters.month = valueAtPositions(parameters.forecastDate, 1);
    parameters.day = valueAtPositions(parameters.forecastDate, 4);
    const bool daylightMonths = parameters.month > 3 && parameters.month < 11;
    parameters.daylightInForce = daylightMonths ? home.daylightOffset : 0;
}

bool askForecastParameters(Console& console, const HomeStation& home, ForecastParameters& parameters) {
    console.setColours(Colour::Green, Colour::Black);
    console.clearScreen();
    console.writeLine(bannerTitle);
    console.writeLine(bannerCredit);
    console.endLine();

    for (const Question& question : questions) {
        for (const char* line : question.linesShownFirst) {
            if (line != nullptr) console.writeLine(line);
        }
        const std::optional<float> answer = askNumberInRange(console, question.prompt, question.low, question.high);
        if (!answer) return false;
        parameters.*question.field = *answer;
    }
    parameters.conditionPrefix = conditionPrefixFor(parameters.geomagneticField);

    const std::optional<std::string> date = askLine(console, "DATE OF FORECAST (MM/DD/YR) -> ");
    if (!date) return false;
    parameters.forecastDate = date->empty() ? forecastDateFor(console.systemDate()) : *date;
    deriveDateValues(home, parameters);
    return true;
}

}  // namespace zorcast
