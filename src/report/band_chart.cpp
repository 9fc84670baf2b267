#include "report/band_chart.h"

#include "console/sgr.h"
#include "report/path_labels.h"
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

// The chart's text, with a colour change only where colours are asked for.
class ChartText {
public:
    explicit ChartText(bool colours) : colours_(colours) {}
    void colour(Colour foreground, Colour background) {
        if (!colours_) return;
        text_ += "\x1b[" + std::to_string(foregroundSgr(foreground)) + ";" +
                 std::to_string(backgroundSgr(background)) + "m";
        coloured_ = true;
    }
    void write(std::string_view text) { text_ += text; }
    void endLine() {
        if (coloured_) text_ += "\x1b[0m";
        coloured_ = false;
        text_ += '\n';
    }
    void writeLine(std::string_view text) {
        write(text);
        endLine();
    }
    std::string take() { return std::move(text_); }

private:
    bool colours_;
    bool coloured_ = false;
    std::string text_;
};

}  // namespace

std::string bestBandLabel(const HourRow& hour) {
    const std::optional<AmateurBand> band = bestBand(hour);
    std::string metres = band ? std::string(band->name, std::string_view(band->name).size() - 1).substr(0, 2) : "--";
    if (metres.size() < 2) metres.insert(0, 1, ' ');
    return metres;
}

std::string bandChartText(const Forecast& forecast, bool colours) {
    ChartText chart(colours);
    chart.writeLine("BANDS FROM " + printableText(forecast.ends.from.name) + " TO " +
                    printableText(forecast.ends.to.name) + longPathMark(forecast.kind) +
                    ", " + printableText(forecast.parameters.forecastDate) + " (UTC HOURS)");
    std::string hours = "      ";
    for (int hour = 0; hour < hoursPerDay; hour += 2) {
        hours += std::to_string(hour / 10) + std::to_string(hour % 10) + "  ";
    }
    chart.writeLine(hours);
    for (const AmateurBand& band : amateurBands) {
        std::string name = band.name;
        name.resize(6, ' ');
        chart.colour(Colour::White, Colour::Black);
        chart.write(name);
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            const OpeningLook look = lookOf(bandOpening(band.frequencyMHz, forecast.hours[hour]));
            chart.colour(look.foreground, look.background);
            chart.write(std::string(1, look.mark) + " ");
        }
        chart.endLine();
    }
    // Under the grid, the best band of each UTC hour from 00 to 23 in metres
    // ("16" is 160 m, "--" no band), three columns an hour.
    std::string best = "BEST";
    for (const HourRow& hour : forecast.hours) {
        best += ' ';
        best += bestBandLabel(hour);
    }
    chart.writeLine(best);
    // The light at the ends, hour by hour: dark, or in twilight.
    if (const std::optional<SunAtEnds> sun = sunAtEnds(forecast)) {
        for (const auto& [label, hours] : {std::pair{"FROM  ", &sun->fromHours}, std::pair{"TO    ", &sun->toHours}}) {
            std::string line = label;
            for (HourLight light : *hours) line += light == HourLight::Dark ? "= " : light == HourLight::Twilight ? "- " : "  ";
            chart.writeLine(line);
        }
    }
    chart.writeLine("# FROM THE BAND LOW UP TO THE FOT (BEST)   + ABOVE THE FOT, UP TO THE MUF");
    chart.writeLine(". BELOW THE BAND LOW (ABSORBED)          BLANK ABOVE THE MUF (CLOSED)");
    chart.writeLine("= DARK AT THE END  - TWILIGHT (SUN UP TO 6 DEGREES BELOW THE HORIZON)");
    return chart.take();
}

}  // namespace zorcast
