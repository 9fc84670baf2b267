#include "ionosphere/ccir_model.h"

#include <benchmark/benchmark.h>

namespace zorcast {
namespace {

constexpr double amateurBandsMhz[] = {1.9, 3.65, 5.36, 7.1, 10.12, 14.17, 18.12, 21.22, 24.94, 28.85, 50.2};

// One path's 24 hours for the 11 amateur bands; the target is 1 ms.
void BM_CcirModelDayOfBands(benchmark::State& state, CcirPathRequest request) {
    computeCcirForecast(request, amateurBandsMhz);  // the month's maps are read once, before timing
    for (auto _ : state) benchmark::DoNotOptimize(computeCcirForecast(request, amateurBandsMhz));
}
BENCHMARK_CAPTURE(BM_CcirModelDayOfBands, LondonNewYork, CcirPathRequest{51.51, -0.13, 40.71, -74.01, 5, 100})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CcirModelDayOfBands, MadridRome, CcirPathRequest{40.42, -3.70, 41.90, 12.50, 3, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorcast
