#include "console/plain_console.h"
#include "dialogue/hour_labels.h"
#include "propagation/frequency_table.h"
#include "propagation/great_circle.h"
#include "propagation/signal_quality.h"
#include "report/device_report.h"
#include "report/path_summary.h"
#include "report/screen_table.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace zorcast {
namespace {

ForecastState londonForecast() {
    ForecastState state;
    state.home = {"W0ZOR", 44.98f, 93.27f, -6, 1};
    state.parameters.solarFlux = 150;
    state.parameters.aIndex = 10;
    state.parameters.kIndex = 3;
    state.parameters.solarActivity = 2;
    state.parameters.geomagneticField = 4;
    state.parameters.conditionPrefix = "RELATIVELY ";
    state.parameters.forecastDate = "06/15/90";
    state.parameters.month = 6;
    state.parameters.day = 15;
    buildHourLabels(-6, 1, state.table);
    state.path = {};
    state.path.fromName = "W0ZOR";
    state.path.fromLatitude = 44.98f;
    state.path.fromLongitude = 93.27f;
    state.path.toName = "LONDON";
    state.path.toLatitude = 51.5f;
    state.path.toLongitude = .1f;
    computePathGeometry(state.path);
    state.path.sunspotNumber = computeSunspotNumber(150);
    computeSignalQuality(state.path, state.parameters);
    buildHourlyTable(state.path, state.parameters, state.table);
    return state;
}

void BM_ScreenSummaryAndTable(benchmark::State& state) {
    const ForecastState forecast = londonForecast();
    const int nowhere = ::open("/dev/null", O_WRONLY);
    PlainConsole console(0, nowhere, false, false);
    for (auto _ : state) {
        showPathSummary(console, forecast);
        showFrequencyTable(console, forecast);
        console.endLine();
    }
    console.flush();
    ::close(nowhere);
}
BENCHMARK(BM_ScreenSummaryAndTable);

void BM_DeviceReportText(benchmark::State& state) {
    const ForecastState forecast = londonForecast();
    for (auto _ : state) benchmark::DoNotOptimize(deviceReportText(forecast));
}
BENCHMARK(BM_DeviceReportText);

}  // namespace
}  // namespace zorcast
