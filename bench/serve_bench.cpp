#include "support/concurrent_gets.h"
#include "support/scratch_folder.h"
#include "support/server_process.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace zorcast {
namespace {

// 200 clients at once, each on a connection of its own, each asking the
// running server for the forecast of its own path: the time from the start
// to each answer. Counters: the median and the 99th percentile over all
// iterations, and the slowest, in milliseconds.
void BM_Serve200ConcurrentForecasts(benchmark::State& state) {
    testing::ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    testing::ServerProcess server({"--quiet"});
    if (server.port() == 0) {
        state.SkipWithError("the server did not start");
        return;
    }
    std::vector<std::string> targets;
    for (int i = 0; i < 200; ++i) {
        targets.push_back("/api/forecast?flux=150&a-index=10&k-index=3&activity=2&field=4&date=03/21/90&to=" +
                          testing::spreadPlace(i));
    }
    std::vector<double> latenciesMs;
    int failures = 0;
    for (auto _ : state) {
        for (const testing::TimedAnswer& answer : testing::getAllAtOnce(server.port(), targets)) {
            latenciesMs.push_back(answer.milliseconds);
            if (answer.status != 200) ++failures;
        }
    }
    std::sort(latenciesMs.begin(), latenciesMs.end());
    const auto percentile = [&](double p) {
        return latenciesMs[std::min(latenciesMs.size() - 1, static_cast<std::size_t>(p * latenciesMs.size()))];
    };
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["max_ms"] = latenciesMs.back();
    state.counters["failures"] = failures;
}
BENCHMARK(BM_Serve200ConcurrentForecasts)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zorcast
