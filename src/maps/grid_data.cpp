#include "maps/grid_data.h"

#include "report/path_labels.h"

#include "maps/coverage_grid.h"
#include "propagation/signal_quality.h"
#include "report/data_number.h"
#include "report/json_report.h"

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
              "band_low_mhz,band_high_mhz\r\n")) {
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
                for (int hour : request.hours) {
                    const HourRow& h = f.hours[hour];
                    text += place + std::to_string(hour) + "," + path + dataNumber(h.mufMHz) + "," +
                            dataNumber(h.fotMHz) + "," + dataNumber(h.bandLowMHz) + "," + dataNumber(h.bandHighMHz) +
                            "\r\n";
                }
            }
            return text;
        },
        sink);
}

bool writeGridJson(const MapRequest& request, const MapSink& sink) {
    const CoverageGrid grid(request.stepDeg);
    std::string start = jsonDocumentStart(request.parameters);
    // The document start ends in the forecast's list of destinations; a map has its own members.
    start.resize(start.rfind(",\n  \"destinations\": ["));
    start += ",\n  \"from\": {\"name\": " + jsonString(request.from.name) +
             ", \"latitude\": " + dataNumber(request.from.latitude) +
             ", \"longitude\": " + dataNumber(request.from.longitude) + "}";
    if (request.kind == PathKind::Long) start += ",\n  \"path\": \"" + std::string(longPathName) + "\"";
    start += ",\n  \"grid\": {\"step_degrees\": " + dataNumber(static_cast<float>(request.stepDeg)) +
             ", \"rows\": " + std::to_string(grid.rows()) + ", \"columns\": " + std::to_string(grid.columns()) + "}";
    start += ",\n  \"utc_hours\": [";
    for (std::size_t i = 0; i < request.hours.size(); ++i) start += (i ? ", " : "") + std::to_string(request.hours[i]);
    start += "],\n  \"points\": [";
    if (!sink(start)) return false;
    const bool written = streamRows(
        request, grid,
        [&](int row) {
            std::string text;
            for (int column = 0; column < grid.columns(); ++column) {
                const auto [point, f] = pointForecast(request, grid, row, column);
                text += (row == 0 && column == 0) ? "\n    {" : ",\n    {";
                text += "\"latitude\": " + dataNumber(point.latitude) + ", \"longitude\": " + dataNumber(point.longitude) +
                        ", \"azimuth_degrees\": " + dataNumber(f.geometry.azimuthDeg) +
                        ", \"distance_miles\": " + dataNumber(f.geometry.distanceMiles) +
                        ", \"quality_percent\": " + std::to_string(qualityPercent(f.lossScore)) + ", \"hours\": [";
                for (std::size_t i = 0; i < request.hours.size(); ++i) {
                    const HourRow& h = f.hours[request.hours[i]];
                    text += std::string(i ? ", " : "") + "{\"utc_hour\": " + std::to_string(request.hours[i]) +
                            ", \"muf_mhz\": " + dataNumber(h.mufMHz) + ", \"fot_mhz\": " + dataNumber(h.fotMHz) +
                            ", \"band_low_mhz\": " + dataNumber(h.bandLowMHz) +
                            ", \"band_high_mhz\": " + dataNumber(h.bandHighMHz) + "}";
                }
                text += "]}";
            }
            return text;
        },
        sink);
    return written && sink("\n  ]\n}\n");
}

}  // namespace zorcast
