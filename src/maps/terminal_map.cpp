#include "maps/terminal_map.h"

#include "console/sgr.h"
#include "maps/coverage_grid.h"
#include "maps/land_outlines.h"
#include "propagation/signal_quality.h"
#include "report/path_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace zorcast {
namespace {

constexpr int mapColumns = 80;
constexpr int mapTextRows = 23;
constexpr int pixelRows = 2 * mapTextRows;
constexpr const char* upperHalfBlock = "\xE2\x96\x80";
constexpr const char* fullBlock = "\xE2\x96\x88";

struct Pixel {
    std::uint8_t classes[hoursPerDay];
    bool land = false;
    bool inside = false;
};

// The map point at the middle of a pixel: the disc fills the height and
// stands in the middle; the world in degrees fills it all.
MapPoint pixelPoint(const MapProjection& projection, int x, int y) {
    const double fromTop = (y + 0.5) / pixelRows;
    if (projection.kind() == Projection::Azimuthal) {
        return {(x + 0.5 - mapColumns / 2.0) / (pixelRows / 2.0), 1 - 2 * fromTop};
    }
    return {(x + 0.5) / (mapColumns / 2.0) - 1, 1 - 2 * fromTop};
}

// The pixel column of a map point's x: pixelPoint undone.
int pixelColumnOf(const MapProjection& projection, double x) {
    const double column = projection.kind() == Projection::Azimuthal ? x * (pixelRows / 2.0) + mapColumns / 2.0
                                                                     : (x + 1) * (mapColumns / 2.0);
    return static_cast<int>(std::floor(column));
}

std::string colours(Colour foreground, Colour background) {
    return "\x1b[" + std::to_string(foregroundSgr(foreground)) + ";" + std::to_string(backgroundSgr(background)) + "m";
}

Colour pixelColour(const MapShow& show, const Pixel& pixel, int hour) {
    if (!pixel.inside) return Colour::Black;
    const MapClass& c = mapClasses(show)[pixel.classes[hour]];
    return pixel.land ? c.land : c.sea;
}

char pixelLetter(const Pixel& pixel, int hour) {
    if (!pixel.inside) return ' ';
    const char letter = static_cast<char>('a' + pixel.classes[hour]);
    return pixel.land ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string legend(const MapRequest& request, int hour, bool colour) {
    const std::vector<MapClass>& classes = mapClasses(request.show);
    std::string text = hour < 10 ? "0" : "";
    text += std::to_string(hour) + "Z " + mapQuantityName(request.show);
    if (request.kind == PathKind::Long) text += std::string(" ") + longPathName;
    const std::string unit = mapUnit(request.show);
    if (!unit.empty()) text += " " + unit;
    text += ":";
    std::size_t shown = text.size();
    std::string out = colour ? colours(Colour::White, Colour::Black) + text : text;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // Only the scale's first words fit: "0-5", "CLOSED".
        std::string label = classes[i].label.substr(0, classes[i].label.find(' '));
        std::string item = " ";
        item += colour ? '#' : static_cast<char>('A' + i);
        item += label;
        if (shown + item.size() + 7 > mapColumns) break;
        shown += item.size();
        if (colour) {
            out += ' ';
            out += colours(classes[i].land, Colour::Black) + fullBlock + colours(Colour::White, Colour::Black) + label;
        } else {
            out += item;
        }
    }
    out += colour ? "  *FROM\x1b[0m" : "  *FROM";
    return out + "\n";
}

}  // namespace

bool writeTerminalMap(const MapRequest& request, bool colour, const MapSink& sink) {
    const MapProjection projection(request.projection, GeoPoint{request.from.latitude, request.from.longitude});
    const CoverageGrid grid(request.stepDeg);
    std::vector<Pixel> pixels(static_cast<std::size_t>(mapColumns * pixelRows));
    forEachInParallel(pixelRows, request.threads, [&](int y) {
        for (int x = 0; x < mapColumns; ++x) {
            Pixel& pixel = pixels[static_cast<std::size_t>(y * mapColumns + x)];
            const std::optional<GeoPoint> place = projection.inverse(pixelPoint(projection, x, y));
            if (!place) continue;
            int row = 0;
            int column = 0;
            grid.cellOf(place->latitude, place->longitude, row, column);
            const GeoPoint point = grid.point(row, column);
            const Forecast forecast =
                gridPointForecast(request.parameters, request.from, point, request.timeZoneOffset, request.kind);
            const int percent = qualityPercent(forecast.lossScore);
            for (int hour = 0; hour < hoursPerDay; ++hour) {
                pixel.classes[hour] = static_cast<std::uint8_t>(mapClassOf(request.show, forecast.hours[hour], percent));
            }
            pixel.land = isLand(place->latitude, place->longitude);
            pixel.inside = true;
        }
    });
    // The FROM end's character: the pixel under its map point.
    const MapPoint home = projection.forward(request.from.latitude, request.from.longitude);
    const int homeX = std::clamp(pixelColumnOf(projection, home.x), 0, mapColumns - 1);
    const int homeRow = std::clamp(static_cast<int>(std::floor((1 - home.y) / 2 * pixelRows)), 0, pixelRows - 1) / 2;
    for (int hour : request.hours) {
        std::string frame;
        for (int row = 0; row < mapTextRows; ++row) {
            for (int x = 0; x < mapColumns; ++x) {
                const Pixel& upper = pixels[static_cast<std::size_t>(2 * row * mapColumns + x)];
                const Pixel& lower = pixels[static_cast<std::size_t>((2 * row + 1) * mapColumns + x)];
                const bool isHome = x == homeX && row == homeRow;
                if (!colour) {
                    frame += isHome ? '*' : pixelLetter(upper, hour);
                } else if (isHome) {
                    frame += colours(Colour::BrightWhite, pixelColour(request.show, lower, hour)) + "*";
                } else if (!upper.inside && !lower.inside) {
                    frame += "\x1b[0m ";
                } else {
                    frame += colours(pixelColour(request.show, upper, hour), pixelColour(request.show, lower, hour));
                    frame += upperHalfBlock;
                }
            }
            frame += colour ? "\x1b[0m\n" : "\n";
        }
        frame += legend(request, hour, colour);
        if (!sink(frame)) return false;
    }
    return true;
}

}  // namespace zorcast
