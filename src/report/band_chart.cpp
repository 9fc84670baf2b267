#include "report/band_chart.h"

#include "console/printable_text.h"
#include "report/amateur_bands.h"
#include "report/data_number.h"

#include <string>

namespace zorcast {
namespace {

struct OpeningLook {
    char mark;
    int foreground;
    int background;
};

OpeningLook lookOf(BandOpening opening) {
    switch (opening) {
    case BandOpening::BelowBandLow: return {'.', DarkGrey, Black};
    case BandOpening::Optimum: return {'#', Black, LightGreen};
    case BandOpening::Marginal: return {'+', Black, Yellow};
    case BandOpening::Closed: return {' ', White, Black};
    }
    return {'?', White, Black};
}

}  // namespace

BandOpening bandOpening(float frequencyMHz, const HourRow& hour) {
    const float low = tableValue(hour.bandLow).value_or(0);
    const float fot = tableValue(hour.fot).value_or(0);
    const float muf = tableValue(hour.muf).value_or(0);
    if (frequencyMHz < low) return BandOpening::BelowBandLow;
    if (frequencyMHz <= fot) return BandOpening::Optimum;
    if (frequencyMHz <= muf) return BandOpening::Marginal;
    return BandOpening::Closed;
}

void showBandChart(Console& console, const ForecastState& state) {
    console.setColours(White, Black);
    console.writeLine("BANDS FROM " + printableText(state.path.fromName) + " TO " + printableText(state.path.toName) +
                      ", " + printableText(state.parameters.forecastDate) + " (UTC HOURS)");
    std::string hours = "      ";
    for (int hour = 0; hour < hoursPerDay; hour += 2) {
        hours += std::to_string(hour / 10) + std::to_string(hour % 10) + "  ";
    }
    console.writeLine(hours);
    for (const AmateurBand& band : amateurBands) {
        std::string name = band.name;
        name.resize(6, ' ');
        console.setColours(White, Black);
        console.write(name);
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            const OpeningLook look = lookOf(bandOpening(band.frequencyMHz, state.table[hour]));
            console.setColours(look.foreground, look.background);
            console.write(std::string(1, look.mark) + " ");
        }
        console.setColours(White, Black);
        console.endLine();
    }
    console.writeLine("# FROM THE BAND LOW UP TO THE FOT (BEST)   + ABOVE THE FOT, UP TO THE MUF");
    console.writeLine(". BELOW THE BAND LOW (ABSORBED)          BLANK ABOVE THE MUF (CLOSED)");
}

}  // namespace zorcast
