#include "report/band_chart.h"

#include "report/amateur_bands.h"
#include "report/sun_at_ends.h"
#include "text/printable_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {
namespace {

struct OpeningLook {
    char mark;
    Colour foreground;
    Colour background;
};

OpeningLook lookOf(BandOpening opening) {
    switch (opening) {
    case BandOpening::BelowBandLow: return {'.', Colour::DarkGrey, Colour::Black};
    case BandOpening::Optimum: return {'#', Colour::Black, Colour::LightGreen};
    case BandOpening::Marginal: return {'+', Colour::Black, Colour::Yellow};
    case BandOpening::Closed: return {' ', Colour::White, Colour::Black};
    }
    return {'?', Colour::White, Colour::Black};
}

}  // namespace

BandOpening bandOpening(float frequencyMHz, const HourRow& hour) {
    if (frequencyMHz < hour.bandLowMHz) return BandOpening::BelowBandLow;
    if (frequencyMHz <= hour.fotMHz) return BandOpening::Optimum;
    if (frequencyMHz <= hour.mufMHz) return BandOpening::Marginal;
    return BandOpening::Closed;
}

std::optional<AmateurBand> bestBand(const HourRow& hour) {
    std::optional<AmateurBand> best;
    for (const AmateurBand& band : amateurBands) {
        if (bandOpening(band.frequencyMHz, hour) == BandOpening::Optimum) best = band;
    }
    return best;
}

std::string bestBandLabel(const HourRow& hour) {
    const std::optional<AmateurBand> band = bestBand(hour);
    std::string metres = band ? std::string(band->name, std::string_view(band->name).size() - 1).substr(0, 2) : "--";
    if (metres.size() < 2) metres.insert(0, 1, ' ');
    return metres;
}

void showBandChart(Console& console, const Forecast& forecast) {
    console.setColours(Colour::White, Colour::Black);
    console.writeLine("BANDS FROM " + printableText(forecast.ends.from.name) + " TO " +
                      printableText(forecast.ends.to.name) + (forecast.kind == PathKind::Long ? " (LONG PATH)" : "") +
                      ", " + printableText(forecast.parameters.forecastDate) + " (UTC HOURS)");
    std::string hours = "      ";
    for (int hour = 0; hour < hoursPerDay; hour += 2) {
        hours += std::to_string(hour / 10) + std::to_string(hour % 10) + "  ";
    }
    console.writeLine(hours);
    for (const AmateurBand& band : amateurBands) {
        std::string name = band.name;
        name.resize(6, ' ');
        console.setColours(Colour::White, Colour::Black);
        console.write(name);
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            const OpeningLook look = lookOf(bandOpening(band.frequencyMHz, forecast.hours[hour]));
            console.setColours(look.foreground, look.background);
            console.write(std::string(1, look.mark) + " ");
        }
        console.setColours(Colour::White, Colour::Black);
        console.endLine();
    }
    // Under the grid, the best band of each UTC hour from 00 to 23 in metres
    // ("16" is 160 m, "--" no band), three columns an hour.
    std::string best = "BEST";
    for (const HourRow& hour : forecast.hours) {
        best += ' ';
        best += bestBandLabel(hour);
    }
    console.writeLine(best);
    // The light at the ends, hour by hour: dark, or in twilight.
    if (const std::optional<SunAtEnds> sun = sunAtEnds(forecast)) {
        for (const auto& [label, hours] : {std::pair{"FROM  ", &sun->fromHours}, std::pair{"TO    ", &sun->toHours}}) {
            std::string line = label;
            for (HourLight light : *hours) line += light == HourLight::Dark ? "= " : light == HourLight::Twilight ? "- " : "  ";
            console.writeLine(line);
        }
    }
    console.writeLine("# FROM THE BAND LOW UP TO THE FOT (BEST)   + ABOVE THE FOT, UP TO THE MUF");
    console.writeLine(". BELOW THE BAND LOW (ABSORBED)          BLANK ABOVE THE MUF (CLOSED)");
    console.writeLine("= DARK AT THE END  - TWILIGHT (SUN UP TO 6 DEGREES BELOW THE HORIZON)");
}

}  // namespace zorcast
