/*
 * Asks for the day's figures and the date and turns them into the forecast parameters. The
 * questions are data: one loop puts them in table order and stores each answer through the field
 * the table names. The answers gather in a local DayFigures, and the caller's parameters are
 * replaced only after the date is answered, so end of input part-way leaves them as they were.
 */
#include "dialogue/parameter_entry.h"

#include "dialogue/ask.h"
#include "text/number_text.h"

#include <limits>
#include <optional>

namespace zorcast {
namespace {

// ZORCAST_VERSION must expand to a string literal, because the title is made by joining adjacent
// literals.
constexpr const char* bannerTitle = "ZORCAST " ZORCAST_VERSION " - HF RADIO PROPAGATION FORECAST";
constexpr const char* bannerCredit = "WRITTEN BY THE ZORCAST DEVELOPERS FOR RADIO AMATEURS EVERYWHERE";
// Infinite limits let a figure without a range go through the same question as the others.
constexpr float unbounded = std::numeric_limits<float>::infinity();

// A null in linesShownFirst means no line at that place. The member pointer says which figure
// receives the answer, so a further question needs only a table row and a float in DayFigures.
struct Question {
    const char* linesShownFirst[2];
    const char* prompt;
    float low;
    float high;
    float DayFigures::*field;
};

constexpr Question questions[] = {
    {{nullptr, nullptr}, "SOLAR FLUX (65-435)", 65, 435, &DayFigures::solarFlux},
    {{nullptr, nullptr}, "A-INDEX", -unbounded, unbounded, &DayFigures::aIndex},
    {{nullptr, nullptr}, "POLAR-K INDEX (0-9)", 0, 9, &DayFigures::kIndex},
    {{"SOLAR ACTIVITY: 0=VERY LOW, 1=LOW, 2=MODERATE, 3=HIGH,", "and 4=VERY HIGH:"},
     "SOLAR ACTIVITY (0-4)", 0, 4, &DayFigures::solarActivity},
    // "SEVERE STORE" is the line as operators have always read it; kept on purpose.
    {{"GEO-MAGNETIC FIELD: 0=SEVERE STORE, 1=MAJOR STORM,", "2=MINOR STORM, 3=ACTIVE, 4=UNSETTLED, and 5=QUIET:"},
     "GEO-MAGNETIC FIELD: (0-5)", 0, 5, &DayFigures::geomagneticField},
};

}  // namespace

bool askForecastParameters(Console& console, const HomeStation& home, ForecastParameters& parameters) {
    console.setColours(Colour::Green, Colour::Black);
    console.clearScreen();
    console.writeLine(bannerTitle);
    console.writeLine(bannerCredit);
    console.endLine();

    DayFigures figures;
    for (const Question& question : questions) {
        for (const char* line : question.linesShownFirst) {
            if (line != nullptr) console.writeLine(line);
        }
        const std::optional<float> answer = askNumberInRange(console, question.prompt, question.low, question.high);
        if (!answer) return false;
        figures.*question.field = *answer;
    }
    const std::optional<std::string> date = askLine(console, "DATE OF FORECAST (MM/DD/YR) -> ");
    if (!date) return false;
    // An empty answer is today; any other is taken as typed.
    parameters = forecastDay(figures, date->empty() ? dateText(console.systemDate()) : *date, home);
    return true;
}

}  // namespace zorcast
