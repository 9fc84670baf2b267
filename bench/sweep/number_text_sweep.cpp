// Every one of the 2^32 values of a float, in both number forms, as the
// data formats write it and as a table shows it, against the texts of
// printf's correctly rounded digits: prints how many differ, and the first
// few, and ends with 1 if any does. Takes some minutes on a few cores;
// `make number-sweep` runs it.
#include "io/process_resources.h"
#include "support/reference_number_text.h"
#include "text/number_text.h"
#include "text/table_text.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

int main() {
    using namespace zorcast;
    const auto threads = static_cast<unsigned>(usableCpus());
    constexpr std::uint64_t values = std::uint64_t{1} << 32;
    constexpr std::uint64_t block = 1 << 20;
    std::atomic<std::uint64_t> next = 0;
    std::atomic<std::uint64_t> differing = 0;
    std::mutex printing;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::uint64_t start; (start = next.fetch_add(block)) < values;) {
                for (std::uint64_t bits = start; bits < start + block; ++bits) {
                    const auto pattern = static_cast<std::uint32_t>(bits);
                    float value;
                    std::memcpy(&value, &pattern, sizeof value);
                    const std::string inner = testing::referenceNumberText(value, NumberForm::Inner);
                    std::string data;
                    appendDataNumber(data, value);
                    if (formatNumber(value, NumberForm::Inner) == inner &&
                        formatNumber(value, NumberForm::LineItem) == inner + " " &&
                        data == testing::referenceDataNumber(value) &&
                        tableText(value) == testing::referenceTableText(value)) {
                        continue;
                    }
                    if (differing++ < 10) {
                        const std::lock_guard<std::mutex> lock(printing);
                        std::printf("0x%08x: \"%s\" and \"%s\", printf's digits give \"%s\" and \"%s\"\n", pattern,
                                    formatNumber(value, NumberForm::Inner).c_str(), tableText(value).c_str(),
                                    inner.c_str(), testing::referenceTableText(value).c_str());
                    }
                }
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    std::printf("%llu of the %llu values of a float differ from printf's digits\n",
                static_cast<unsigned long long>(differing.load()), static_cast<unsigned long long>(values));
    return differing == 0 ? 0 : 1;
}
