// Peak memory of `zorcast report` in every format over path lists of 10^3
// to 10^6 destinations (the svg report refuses more than 1,000 charts, and
// reads -1 there): the real program, its output thrown away, its largest
// resident size read from the kernel when it ends.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorcast {
namespace {

std::filesystem::path listFolder(int destinations) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zorcast-memory-" + std::to_string(destinations));
    if (std::filesystem::exists(folder / "ZOR_PATH.DAT")) return folder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "ZOR_QTH.DAT") << "W0ZOR\n44.98,93.27\n-6\n1\n";
    std::ofstream list(folder / "ZOR_PATH.DAT");
    for (int i = 0; i < destinations; ++i) {
        list << "DESTINATION " << i << ", " << (i * 37 % 170) - 85 << "." << i % 10 << ", " << (i * 53 % 360) - 180
             << "\n";
    }
    return folder;
}

// The peak resident size in MB of one run, or -1 when it failed.
double peakMegabytes(const std::filesystem::path& folder, const char* format) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, 1);
        ::execl(ZORCAST_BINARY_PATH, "zorcast", "report", "--flux", "150", "--a-index", "10", "--k-index", "3",
                "--activity", "2", "--field", "4", "--date", "06/15/90", "--format", format, nullptr);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss / 1024.0;  // the kernel gives kilobytes
}

const char* const formats[] = {"report", "csv", "json", "bands", "svg", "summary"};

void BM_ReportPeakMemory(benchmark::State& state) {
    const int destinations = static_cast<int>(state.range(0));
    const char* format = formats[state.range(1)];
    const std::filesystem::path folder = listFolder(destinations);
    double peak = 0;
    for (auto _ : state) peak = peakMegabytes(folder, format);
    state.SetLabel(format);
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ReportPeakMemory)
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1, 2, 3, 4, 5}})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace zorcast
