#include "propagation/angle_constants.h"
#include "propagation/frequency_table.h"
#include "propagation/great_circle.h"
#include "propagation/muf_model.h"
#include "propagation/signal_quality.h"

#include <benchmark/benchmark.h>

namespace zorcast {
namespace {

RadioPath pathTo(float toLatitude, float toLongitude) {
    RadioPath path;
    path.fromLatitude = 44.5f;
    path.fromLongitude = 100;
    path.toLatitude = toLatitude;
    path.toLongitude = toLongitude;
    computePathGeometry(path);
    path.sunspotNumber = computeSunspotNumber(150);
    path.lossScore = 40;
    return path;
}

ForecastParameters midsummer() {
    ForecastParameters p;
    p.month = 6;
    p.day = 15;
    return p;
}

// The equatorial path whose hop count lies just above 1/0.9999, where the
// sampling step is tiny and the rule visits the most points around the
// middle of the path.
RadioPath worstSamplingPath() {
    ForecastParameters p = midsummer();
    RadioPath path;
    for (double longitude = 36.02; longitude < 36.05; longitude += 0.000001) {
        path.toLongitude = static_cast<float>(-longitude);
        path.toLongitudeRad = static_cast<float>(double{path.toLongitude} * radiansPerDegree);
        if (prepareMufModel(path, p).hopCount > 1 / 0.9999) break;
    }
    computePathGeometry(path);
    path.sunspotNumber = 50;
    path.lossScore = 40;
    return path;
}

void BM_PathGeometry(benchmark::State& state) {
    RadioPath path = pathTo(51.5f, .1f);
    for (auto _ : state) {
        computePathGeometry(path);
        benchmark::DoNotOptimize(path.distance);
    }
}
BENCHMARK(BM_PathGeometry);

void BM_HourlyMufOneHour(benchmark::State& state) {
    RadioPath path = pathTo(51.5f, .1f);
    HourlyTable table;
    buildHourlyTable(path, midsummer(), table);
    for (auto _ : state) benchmark::DoNotOptimize(computeHourlyMuf(path, midsummer(), 18));
}
BENCHMARK(BM_HourlyMufOneHour);

void BM_HourlyTableTypicalPath(benchmark::State& state) {
    RadioPath path = pathTo(51.5f, .1f);
    const ForecastParameters p = midsummer();
    HourlyTable table;
    for (auto _ : state) {
        buildHourlyTable(path, p, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_HourlyTableTypicalPath);

void BM_HourlyTableWorstSamplingPath(benchmark::State& state) {
    RadioPath path = worstSamplingPath();
    const ForecastParameters p = midsummer();
    HourlyTable table;
    for (auto _ : state) {
        buildHourlyTable(path, p, table);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_HourlyTableWorstSamplingPath);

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
