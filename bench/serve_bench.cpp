#include "support/scratch_folder.h"
#include "support/server_process.h"

#include <httplib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <thread>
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
    testing::ServerProcess server;
    if (server.port() == 0) {
        state.SkipWithError("the server did not start");
        return;
    }
    constexpr int clients = 200;
    std::vector<double> latenciesMs;
    int failures = 0;
    for (auto _ : state) {
        std::vector<double> round(clients, 0);
        std::vector<int> statuses(clients, 0);
        std::barrier start(clients);
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&, i] {
                httplib::Client client("127.0.0.1", server.port());
                client.set_connection_timeout(30);
                client.set_read_timeout(30);
                const std::string target = "/api/forecast?flux=150&a-index=10&k-index=3&activity=2&field=4&"
                                           "date=03/21/90&to=" +
                                           std::to_string(-60 + (i * 7) % 120) + "," +
                                           std::to_string(-170 + (i * 13) % 340);
                start.arrive_and_wait();
                const auto began = std::chrono::steady_clock::now();
                const httplib::Result result = client.Get(target);
                round[i] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
                statuses[i] = result ? result->status : 0;
            });
        }
        for (std::thread& thread : threads) thread.join();
        latenciesMs.insert(latenciesMs.end(), round.begin(), round.end());
        failures += static_cast<int>(std::count_if(statuses.begin(), statuses.end(), [](int s) { return s != 200; }));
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
