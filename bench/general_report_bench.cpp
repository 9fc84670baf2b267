#include "general_report_floor.h"

#include "console/plain_console.h"
#include "dialogue/control_loop.h"
#include "propagation/forecast.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zorcast {
namespace {

constexpr int destinations = 100000;

// The general report's folder, and the same answers with the output device
// changed to /dev/null first, to show what the file system's part of the cost is.
std::filesystem::path prepareFolder() {
    const std::filesystem::path folder = bench::generalReportFolder(destinations);
    std::ofstream(folder / "answers-no-device") << bench::floorDayAnswers() << "O\n/dev/null\nG\nQ\n";
    return folder;
}

// The general report with the plain console writing to /dev/null and the
// output device a file (argument 0) or /dev/null (argument 1).
void BM_GeneralReportPerDestination(benchmark::State& state) {
    const std::filesystem::path folder = prepareFolder();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    for (auto _ : state) {
        std::filesystem::remove(folder / "PRN");
        const int answers = ::open(state.range(0) == 0 ? "answers" : "answers-no-device", O_RDONLY);
        const int screen = ::open("/dev/null", O_WRONLY);
        {
            PlainConsole console(answers, screen, false, false);
            ForecastState forecast;
            std::string problem;
            runProgram(console, forecast, problem);
        }
        ::close(answers);
        ::close(screen);
    }
    state.SetItemsProcessed(state.iterations() * destinations);
    state.counters["us_per_destination"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * destinations / 1e6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GeneralReportPerDestination)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The yardstick: the forecasts alone for the same destinations.
void BM_HourlyTablesOfTheSameList(benchmark::State& state) {
    ForecastParameters parameters;
    parameters.solarFlux = 150;
    parameters.month = 6;
    parameters.day = 15;
    PathEnds ends{{"W0ZOR", 44.98f, 93.27f}, {"DESTINATION", 0, 0}};
    Forecast forecast;
    for (auto _ : state) {
        for (int i = 0; i < destinations; ++i) {
            ends.to.latitude = static_cast<float>((i * 37 % 170) - 85) + (i % 10) / 10.0f;
            ends.to.longitude = static_cast<float>((i * 53 % 360) - 180);
            forecast = computeForecast(parameters, ends, -6);
        }
        benchmark::DoNotOptimize(forecast.hours);
    }
    state.counters["us_per_destination"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * destinations / 1e6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HourlyTablesOfTheSameList)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zorcast
