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
    case BandOpening::BelowUsableRange: return {'.', Colour::DarkGrey, Colour::Black};
    case BandOpening::Best: return {'#', Colour::Black, Colour::LightGreen};
    case BandOpening::Fair: return {'+', Colour::Black, Colour::Yellow};
    case BandOpening::SomeDays: return {':', Colour::Black, Colour::Brown};
    case BandOpening::Closed: return {' ', Colour::White, Colour::Black};
    }
    return {'?', Colour::White, Colour::Black};
}

// Three columns an hour after a label of six: the hour's two characters and a blank.
constexpr const char* gridIndent = "      ";

// The chart's text, with a colour change only where colours are asked for.
class ChartText {
public:
    explicit ChartText(bool colours) : colours_(colours) {}
    void colour(Colour foreground, Colour background) {
        if (!colours_) return;
        text_ += "\x1b[";
        text_ += std::to_string(foregroundSgr(foreground));
        text_ += ';';
        text_ += std::to_string(backgroundSgr(background));
        text_ += 'm';
        coloured_ = true;
    }
    void write(std::string_view text) { text_ += text; }
    void endLine() {
        if (coloured_) text_ += "\x1b[0m";
        // Without colours a closed cell at the end of a line is nothing to see.
        while (!colours_ && text_.size() > lineStart_ && text_.back() == ' ') text_.pop_back();
        coloured_ = false;
        text_ += '\n';
        lineStart_ = text_.size();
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
    std::size_t lineStart_ = 0;
};

}  // namespace

const char* bandOpeningName(BandOpening opening) {
    switch (opening) {
    case BandOpening::BelowUsableRange: return "below_usable_range";
    case BandOpening::Best: return "best";
    case BandOpening::Fair: return "fair";
    case BandOpening::SomeDays: return "some_days";
    case BandOpening::Closed: return "closed";
    }
    return "";
}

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
    static const std::string hours = [] {
        std::string line = gridIndent;
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            if (hour > 0) line += ' ';
            line += static_cast<char>('0' + hour / 10);
            line += static_cast<char>('0' + hour % 10);
        }
        return line;
    }();
    chart.writeLine(hours);
    for (const AmateurBand& band : amateurBands) {
        std::string name = band.name;
        name.resize(6, ' ');
        chart.colour(Colour::White, Colour::Black);
        chart.write(name);
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            if (hour > 0) {
                chart.colour(Colour::White, Colour::Black);
                chart.write(" ");
            }
            const OpeningLook look = lookOf(bandOpening(band.frequencyMHz, forecast.hours[hour]));
            chart.colour(look.foreground, look.background);
            const char cell[2] = {look.mark, look.mark};
            chart.write(std::string_view(cell, 2));
        }
        chart.endLine();
    }
    // Under the grid, the best band of each UTC hour in metres ("16" is
    // 160 m, "--" no band), under the hour's cells.
    std::string best = "BEST  ";
    for (const HourRow& hour : forecast.hours) {
        if (hour.utcHour != 0) best += ' ';
        best += bestBandLabel(hour);
    }
    chart.writeLine(best);
    // The light at the ends, hour by hour: dark, or in twilight.
    if (const std::optional<SunAtEnds> sun = sunAtEnds(forecast)) {
        for (const auto& [label, hours] : {std::pair{"FROM  ", &sun->fromHours}, std::pair{"TO    ", &sun->toHours}}) {
            std::string line = label;
            for (int hour = 0; hour < hoursPerDay; ++hour) {
                const HourLight light = (*hours)[static_cast<std::size_t>(hour)];
                if (hour > 0) line += ' ';
                line += light == HourLight::Dark ? "==" : light == HourLight::Twilight ? "--" : "  ";
            }
            chart.writeLine(line);
        }
        std::string grey = "GREY  ";
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            if (hour > 0) grey += ' ';
            grey += sun->greyline[static_cast<std::size_t>(hour)] ? "**" : "  ";
        }
        chart.writeLine(grey);
    }
    chart.writeLine("## BAND LOW UP TO THE FOT (BEST)      ++ ABOVE THE FOT, UP TO THE MUF (FAIR)");
    chart.writeLine(":: ABOVE THE MUF, UP TO THE BAND HIGH (SOME DAYS)   BLANK ABOVE IT (CLOSED)");
    chart.writeLine(".. BELOW THE USABLE RANGE (UNDER THE BAND LOW)");
    chart.writeLine("== DARK AT THE END  -- TWILIGHT (SUN UP TO 6 DEGREES BELOW THE HORIZON)");
    chart.writeLine("** GREYLINE: BOTH ENDS FROM CIVIL DAWN TO AN HOUR AFTER SUNRISE OR AN HOUR BEFORE");
    chart.writeLine("   SUNSET TO CIVIL DUSK");
    return chart.take();
}

}  // namespace zorcast
