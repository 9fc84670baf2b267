/*
 * Times two ways of turning one London forecast into text: the summary and table shown through a
 * console that writes to /dev/null, and the device report built as a string.
 */
#include "console/plain_console.h"
#include "dialogue/forecast_screen.h"
#include "report/device_report.h"
#include "support/forecast_fixtures.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace zorcast {
namespace {

void BM_ScreenSummaryAndTable(benchmark::State& state) {
    const Forecast forecast = testing::londonForecast();
    const int nowhere = ::open("/dev/null", O_WRONLY);
    PlainConsole console(0, nowhere, false, false);
    for (auto _ : state) {
        showPathSummary(console, forecast);
        showFrequencyTable(console, forecast);
        console.endLine();
    }
    // Comes before the close, so that text still held is written while the descriptor is open.
    console.flush();
    ::close(nowhere);
}
BENCHMARK(BM_ScreenSummaryAndTable);

void BM_DeviceReportText(benchmark::State& state) {
    const Forecast forecast = testing::londonForecast();
    // Nothing reads the result, so DoNotOptimize keeps the compiler from dropping the work.
    for (auto _ : state) benchmark::DoNotOptimize(deviceReportText(forecast));
}
BENCHMARK(BM_DeviceReportText);

}  // namespace
}  // namespace zorcast
