#include "report/svg_chart.h"

#include "propagation/amateur_bands.h"
#include "report/path_summary.h"
#include "report/sun_at_ends.h"
#include "report/svg_document.h"
#include "report/svg_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zorcast {
namespace {

constexpr double plotLeft = 70;
constexpr double plotRight = 760;
constexpr double plotTop = 110;
constexpr double plotBottom = 450;
constexpr double lowestScaleMHz = 30;
constexpr double scaleStepMHz = 5;
// The fills of the usable range, as the band grid colours its classes.
constexpr const char* bestFill = "#9be39b";
constexpr const char* fairFill = "#f0d77a";
constexpr const char* someDaysFill = "#f3c29a";

struct Scale {
    double topMHz;
    double x(int hour) const { return plotLeft + (plotRight - plotLeft) * hour / (hoursPerDay - 1); }
    double y(double mhz) const { return plotBottom - (plotBottom - plotTop) * std::min(mhz, topMHz) / topMHz; }
};

using C = SvgCoordinate;

void appendPolyline(std::string& svg, const Forecast& forecast, const Scale& scale, float HourRow::*column,
                    const char* colour) {
    appendSvg(svg, "<polyline fill=\"none\" stroke=\"", colour, "\" stroke-width=\"2\" points=\"");
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        appendSvg(svg, C{scale.x(hour)}, ",", C{scale.y(forecast.hours[hour].*column)}, " ");
    }
    svg += "\"/>\n";
}

}  // namespace

std::string svgDocumentStart(int charts) {
    const int height = svgChartHeight * std::max(charts, 1);
    return svgDocumentHead({std::to_string(svgChartWidth), std::to_string(height),
                            "font-family=\"monospace\" font-size=\"12\"", "white"});
}

std::string svgDocumentEnd() { return std::string(svgDocumentTail); }

std::string svgChart(const Forecast& forecast, int top, std::optional<int> markedUtcHour) {
    double highestMHz = lowestScaleMHz;
    for (const HourRow& row : forecast.hours) {
        highestMHz = std::max<double>(highestMHz, row.bandHighMHz);
        highestMHz = std::max<double>(highestMHz, row.mufMHz);
    }
    const Scale scale{std::ceil(highestMHz / scaleStepMHz) * scaleStepMHz};
    const std::array<std::string, 6> summary = pathSummaryLines(forecast);

    std::string svg;
    svg.reserve(12 * 1024);  // a chart is some 9 KB
    appendSvg(svg, "<g transform=\"translate(0,", SvgWhole{top}, ")\">\n<title>");
    for (const std::string& line : summary) appendSvg(svg, svgText(line), "\n");
    svg += "</title>\n";
    for (std::size_t i = 0; i < summary.size(); ++i) {
        appendSvg(svg, "<text x=\"10\" y=\"", SvgWhole{static_cast<long>(18 + 14 * i)}, "\">", svgText(summary[i]),
                  "</text>\n");
    }

    // Hours when an end is dark, or in twilight, are shaded behind the curves:
    // the FROM end's in the upper half, the TO end's in the lower.
    if (const std::optional<SunAtEnds> sun = sunAtEnds(forecast)) {
        const double hourWidth = (plotRight - plotLeft) / (hoursPerDay - 1);
        const double middle = (plotTop + plotBottom) / 2;
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            const double left = std::max(plotLeft, scale.x(hour) - hourWidth / 2);
            const double right = std::min(plotRight, scale.x(hour) + hourWidth / 2);
            const auto shade = [&](HourLight light, double top, double bottom) {
                if (light == HourLight::Day) return;
                appendSvg(svg, "<rect x=\"", C{left}, "\" y=\"", C{top}, "\" width=\"", C{right - left},
                          "\" height=\"", C{bottom - top}, "\" fill=\"",
                          light == HourLight::Dark ? "#d8d8e8" : "#ececf4", "\"/>\n");
            };
            shade(sun->fromHours[static_cast<std::size_t>(hour)], plotTop, middle);
            shade(sun->toHours[static_cast<std::size_t>(hour)], middle, plotBottom);
        }
    }

    // The usable range in the grid's three classes: best from the band low
    // up to the FOT, fair up to the MUF, some days up to the band high; each
    // the upper curve along the top and the lower one back along the bottom.
    const auto area = [&](float HourRow::*upper, float HourRow::*lower, const char* fill) {
        appendSvg(svg, "<polygon fill=\"", fill, "\" fill-opacity=\"0.6\" stroke=\"none\" points=\"");
        for (int hour = 0; hour < hoursPerDay; ++hour) {
            appendSvg(svg, C{scale.x(hour)}, ",", C{scale.y(forecast.hours[hour].*upper)}, " ");
        }
        for (int hour = hoursPerDay - 1; hour >= 0; --hour) {
            appendSvg(svg, C{scale.x(hour)}, ",", C{scale.y(forecast.hours[hour].*lower)}, " ");
        }
        svg += "\"/>\n";
    };
    area(&HourRow::fotMHz, &HourRow::bandLowMHz, bestFill);
    area(&HourRow::mufMHz, &HourRow::fotMHz, fairFill);
    area(&HourRow::bandHighMHz, &HourRow::mufMHz, someDaysFill);

    for (const AmateurBand& band : amateurBands) {
        if (band.frequencyMHz > scale.topMHz) continue;
        const C y{scale.y(band.frequencyMHz)};
        appendSvg(svg, "<line x1=\"", C{plotLeft}, "\" y1=\"", y, "\" x2=\"", C{plotRight}, "\" y2=\"", y,
                  "\" stroke=\"#888\" stroke-dasharray=\"4,3\"/>\n");
        appendSvg(svg, "<text x=\"", C{plotRight + 4}, "\" y=\"", y, "\" dy=\"4\">", band.name, "</text>\n");
    }
    appendPolyline(svg, forecast, scale, &HourRow::mufMHz, "#c62828");
    appendPolyline(svg, forecast, scale, &HourRow::fotMHz, "#1565c0");

    if (markedUtcHour && *markedUtcHour >= 0 && *markedUtcHour < hoursPerDay) {
        const C x{scale.x(*markedUtcHour)};
        appendSvg(svg, "<g class=\"now\"><line x1=\"", x, "\" y1=\"", C{plotTop}, "\" x2=\"", x, "\" y2=\"",
                  C{plotBottom}, "\" stroke=\"#6a1b9a\" stroke-width=\"2\"/><text x=\"", x, "\" y=\"", C{plotTop - 8},
                  "\" text-anchor=\"middle\" fill=\"#6a1b9a\">NOW</text></g>\n");
    }
    appendSvg(svg, "<rect x=\"", C{plotLeft}, "\" y=\"", C{plotTop}, "\" width=\"", C{plotRight - plotLeft},
              "\" height=\"", C{plotBottom - plotTop}, "\" fill=\"none\" stroke=\"black\"/>\n");
    for (double mhz = 0; mhz <= scale.topMHz; mhz += scaleStepMHz) {
        appendSvg(svg, "<text x=\"", C{plotLeft - 6}, "\" y=\"", C{scale.y(mhz)}, "\" dy=\"4\" text-anchor=\"end\">",
                  SvgWhole{static_cast<int>(mhz)}, "</text>\n");
    }
    appendSvg(svg, "<text x=\"10\" y=\"", C{plotTop - 8}, "\">MHz</text>\n");
    for (int hour = 0; hour < hoursPerDay; hour += 2) {
        const C x{scale.x(hour)};
        appendSvg(svg, "<text x=\"", x, "\" y=\"470\" text-anchor=\"middle\">", SvgWhole{hour}, "</text>\n");
        appendSvg(svg, "<text x=\"", x, "\" y=\"486\" text-anchor=\"middle\" fill=\"#555\">",
                  SvgWhole{forecast.hours[hour].localHour}, "</text>\n");
    }
    svg += "<text x=\"10\" y=\"470\">UTC</text>\n<text x=\"10\" y=\"486\" fill=\"#555\">LOCAL</text>\n";
    svg += "<text x=\"70\" y=\"520\"><tspan fill=\"#c62828\">MUF</tspan>  <tspan fill=\"#1565c0\">FOT</tspan>  "
           "<tspan fill=\"#2e7d32\">BEST (BAND LOW TO FOT)</tspan>  <tspan fill=\"#9a7b00\">FAIR (FOT TO MUF)</tspan>  "
           "<tspan fill=\"#b35a1f\">SOME DAYS (MUF TO BAND HIGH)</tspan></text>\n<text x=\"70\" y=\"536\">"
           "<tspan fill=\"#6a6a90\">SHADED: DARK OR TWILIGHT AT THE FROM END (UPPER HALF) AND AT THE TO END (LOWER "
           "HALF)</tspan></text>\n";
    svg += "</g>\n";
    return svg;
}

}  // namespace zorcast
