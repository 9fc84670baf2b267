#include "propagation/angle_constants.h"
#include "propagation/forecast.h"
#include "propagation/frequency_table.h"
#include "propagation/great_circle.h"
#include "propagation/muf_model.h"
#include "propagation/signal_quality.h"
#include "text/table_text.h"

#include <benchmark/benchmark.h>

namespace zorcast {
namespace {

PathEnds pathTo(float toLatitude, float toLongitude) { return {{"", 44.5f, 100}, {"", toLatitude, toLongitude}}; }

ForecastParameters midsummer() {
    ForecastParameters p;
    p.month = 6;
    p.day = 15;
    return p;
}

// The equatorial path whose hop count lies just above 1/0.9999, where the
// sampling step is tiny and the rule visits the most points around the
// middle of the path.
ModelEnds worstSamplingPath() {
    const ForecastParameters p = midsummer();
    ModelEnds ends;
    for (double longitude = 36.02; longitude < 36.05; longitude += 0.000001) {
        ends.toLongitudeRad = static_cast<float>(double{static_cast<float>(-longitude)} * radiansPerDegree);
        if (prepareMufModel(ends, 50, p).hopCount > 1 / 0.9999) break;
    }
    return ends;
}

void BM_PathGeometry(benchmark::State& state) {
    const PathEnds ends = pathTo(51.5f, .1f);
    for (auto _ : state) benchmark::DoNotOptimize(computePathGeometry(ends));
}
BENCHMARK(BM_PathGeometry);

void BM_HourlyMufOneHour(benchmark::State& state) {
    const ModelEnds ends = modelEndsOf(pathTo(51.5f, .1f));
    const float sunspotNumber = computeSunspotNumber(150);
    for (auto _ : state) benchmark::DoNotOptimize(computeHourlyMuf(ends, sunspotNumber, midsummer(), 18));
}
BENCHMARK(BM_HourlyMufOneHour);

void BM_HourlyTableTypicalPath(benchmark::State& state) {
    const ModelEnds ends = modelEndsOf(pathTo(51.5f, .1f));
    const float sunspotNumber = computeSunspotNumber(150);
    const ForecastParameters p = midsummer();
    for (auto _ : state) benchmark::DoNotOptimize(buildHourlyTable(ends, sunspotNumber, 40, p, 0));
}
BENCHMARK(BM_HourlyTableTypicalPath);

void BM_HourlyTableWorstSamplingPath(benchmark::State& state) {
    const ModelEnds ends = worstSamplingPath();
    const ForecastParameters p = midsummer();
    for (auto _ : state) benchmark::DoNotOptimize(buildHourlyTable(ends, 50, 40, p, 0));
}
BENCHMARK(BM_HourlyTableWorstSamplingPath);

// One whole forecast: geometry, quality and the 24 hours, as every output gets it.
void BM_WholeForecast(benchmark::State& state) {
    const PathEnds ends = pathTo(51.5f, .1f);
    ForecastParameters p = midsummer();
    p.solarFlux = 150;
    for (auto _ : state) benchmark::DoNotOptimize(computeForecast(p, ends, -5));
}
BENCHMARK(BM_WholeForecast);

}  // namespace
}  // namespace zorcast

namespace zorcast {
namespace {

void BM_TableText(benchmark::State& state) {
    float value = 26.26f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tableText(value));
        value = value < 90 ? value + 0.01f : 1;
    }
}
BENCHMARK(BM_TableText);

}  // namespace
}  // namespace zorcast
