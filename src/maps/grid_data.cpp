#include "maps/grid_data.h"

#include "maps/coverage_grid.h"
#include "maps/map_sun.h"
#include "maps/path_line.h"
#include "propagation/signal_quality.h"
#include "report/data_number.h"
#include "report/json_report.h"
#include "report/path_labels.h"

#include <string>
#include <vector>

namespace zorcast {
namespace {

// Rows computed together before they go out: enough for every thread to
// have work, few enough that memory stays small however fine the grid.
constexpr int rowsPerBlockAndThread = 2;

// The text of each grid row, made on all threads a block at a time and
// handed to the sink in order.
template <typename RowText>
bool streamRows(const MapRequest& request, const CoverageGrid& grid, RowText rowText, const MapSink& sink) {
    const int block = rowsPerBlockAndThread * std::max(request.threads, 1);
    for (int first = 0; first < grid.rows(); first += block) {
        const int count = std::min(block, grid.rows() - first);
        std::vector<std::string> texts(static_cast<std::size_t>(count));
        forEachInParallel(count, request.threads, [&](int i) { texts[static_cast<std::size_t>(i)] = rowText(first + i); });
        for (const std::string& text : texts) {
            if (!sink(text)) return false;
        }
    }
    return true;
}

// The grid point of a cell and its forecast.
struct PointForecast {
    GeoPoint point;
    Forecast forecast;
};

PointForecast pointForecast(const MapRequest& request, const CoverageGrid& grid, int row, int column) {
    const GeoPoint point = grid.point(row, column);
    return {point, gridPointForecast(request.parameters, request.from, point, request.timeZoneOffset, request.kind)};
}

}  // namespace

bool writeGridCsv(const MapRequest& request, const MapSink& sink) {
    const CoverageGrid grid(request.stepDeg);
    if (!sink("latitude,longitude,utc_hour,azimuth_degrees,distance_miles,quality_percent,muf_mhz,fot_mhz,"
              "band_low_mhz,band_high_mhz,longitude_east,path\r\n")) {
        return false;
    }
    return streamRows(
        request, grid,
        [&](int row) {
            std::string text;
            for (int column = 0; column < grid.columns(); ++column) {
                const auto [point, f] = pointForecast(request, grid, row, column);
                const std::string place = dataNumber(point.latitude) + "," + dataNumber(point.longitude) + ",";
                const std::string path = dataNumber(f.geometry.azimuthDeg) + "," + dataNumber(f.geometry.distanceMiles) +
                                         "," + std::to_string(qualityPercent(f.lossScore)) + ",";
                const std::string east =
                    "," + dataNumber(eastLongitude(point.longitude)) + "," + pathName(request.kind) + "\r\n";
                for (int hour : request.hours) {
                    const HourRow& h = f.hours[hour];
                    text += place + std::to_string(hour) + "," + path + dataNumber(h.mufMHz) + "," +
                            dataNumber(h.fotMHz) + "," + dataNumber(h.bandLowMHz) + "," + dataNumber(h.bandHighMHz) +
                            east;
                }
            }
            return text;
        },
        sink);
}

bool writeGridJson(const MapRequest& request, const MapSink& sink) {
    using Layout = JsonWriter::Layout;
    const CoverageGrid grid(request.stepDeg);
    JsonWriter json;
    json.beginObject(Layout::LineAnItem);
    writeProgramAndInputs(json, request.parameters);
    json.key("from");
    writePlace(json, request.from);
    if (request.kind == PathKind::Long) json.key("path").string(longPathName);
    if (request.to) {
        json.key("to");
        writePlace(json, *request.to);
        for (const auto& [name, points] : {std::pair{"short_path", shortPathPoints(request.from, *request.to)},
                                           std::pair{"long_path", longPathPoints(request.from, *request.to)}}) {
            json.key(name).beginArray();
            for (const GeoPoint& point : points) json.beginArray().number(point.latitude).number(point.longitude).endArray();
            json.endArray();
        }
    }
    json.key("grid")
        .beginObject()
        .key("step_degrees").number(static_cast<float>(request.stepDeg))
        .key("rows").whole(grid.rows())
        .key("columns").whole(grid.columns())
        .endObject();
    json.key("utc_hours").beginArray();
    for (const int hour : request.hours) json.whole(hour);
    json.endArray();
    // The sun at each hour's middle: the point under it and the terminator, in the grid's sign rule.
    json.key("sun").beginArray(Layout::LineAnItem);
    for (const int hour : request.hours) {
        const std::optional<MapSun> sun = MapSun::at(request.parameters, hour);
        if (!sun) continue;
        json.beginObject().key("utc_hour").whole(hour).key("subsolar_point");
        writePlace(json, NamedPlace{"the sun overhead", sun->subsolar().latitude, sun->subsolar().longitude});
        json.key("terminator").beginArray();
        for (const GeoPoint& point : sun->terminator()) {
            json.beginArray().number(point.latitude).number(point.longitude).endArray();
        }
        json.endArray().endObject();
    }
    json.endArray();
    json.key("points").beginArray(Layout::LineAnItem);
    if (!sink(json.take())) return false;
    const bool written = streamRows(
        request, grid,
        [&](int row) {
            JsonWriter points = JsonWriter::insideDocumentList(row == 0);
            for (int column = 0; column < grid.columns(); ++column) {
                const auto [point, f] = pointForecast(request, grid, row, column);
                points.beginObject()
                    .key("latitude").number(point.latitude)
                    .key("longitude").number(point.longitude)
                    .key("longitude_east").number(eastLongitude(point.longitude))
                    .key("azimuth_degrees").number(f.geometry.azimuthDeg)
                    .key("distance_miles").number(f.geometry.distanceMiles)
                    .key("quality_percent").whole(qualityPercent(f.lossScore))
                    .key("hours")
                    .beginArray();
                for (const int hour : request.hours) {
                    const HourRow& h = f.hours[hour];
                    points.beginObject()
                        .key("utc_hour").whole(hour)
                        .key("muf_mhz").number(h.mufMHz)
                        .key("fot_mhz").number(h.fotMHz)
                        .key("band_low_mhz").number(h.bandLowMHz)
                        .key("band_high_mhz").number(h.bandHighMHz)
                        .endObject();
                }
                points.endArray().endObject();
            }
            return points.take();
        },
        sink);
    json.itemsWrittenApart().endArray().endObject();
    return written && sink(json.take() + "\n");
}

}  // namespace zorcast
