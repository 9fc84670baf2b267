// Every day from 1950 to 2099, 2,000 places a day (half of them near the
// polar circles, where the sun's events come and go), through a date's
// table of the sun and through each place's own search: prints how many
// places' events differ, and the first few, and ends with 1 if any does.
// Takes a minute or so on a few cores; `make sun-sweep` runs it.
#include "io/process_resources.h"
#include "propagation/sun_times.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

bool same(const zorcast::SunEvents& a, const zorcast::SunEvents& b) {
    return a.day == b.day && a.twilight == b.twilight && a.sunriseDay == b.sunriseDay && a.sunsetDay == b.sunsetDay &&
           a.civilDawnDay == b.civilDawnDay && a.civilDuskDay == b.civilDuskDay &&
           a.sunriseMinutes == b.sunriseMinutes && a.sunsetMinutes == b.sunsetMinutes &&
           a.civilDawnMinutes == b.civilDawnMinutes && a.civilDuskMinutes == b.civilDuskMinutes;
}

int daysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

int main() {
    using namespace zorcast;
    struct Date {
        int year, month, day;
    };
    std::vector<Date> dates;
    for (int year = 1950; year < 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= daysIn(year, month); ++day) dates.push_back({year, month, day});
        }
    }
    constexpr int placesADay = 2000;
    const auto threads = static_cast<unsigned>(usableCpus());
    std::atomic<std::size_t> next = 0;
    std::atomic<std::uint64_t> differing = 0;
    std::mutex printing;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t d; (d = next.fetch_add(1)) < dates.size();) {
                const Date date = dates[d];
                const SunDay table(date.year, date.month, date.day);
                std::mt19937 random(static_cast<unsigned>(d));
                std::uniform_real_distribution<float> anyLatitude(-90, 90);
                std::uniform_real_distribution<float> polarEdge(60, 75);
                std::uniform_real_distribution<float> anyLongitude(-360, 360);
                for (int i = 0; i < placesADay; ++i) {
                    const float latitude = i % 2 == 0 ? anyLatitude(random) : (i % 4 == 1 ? 1 : -1) * polarEdge(random);
                    const float west = anyLongitude(random);
                    if (same(table.events(latitude, west),
                             computeSunEvents(date.year, date.month, date.day, latitude, west))) {
                        continue;
                    }
                    if (differing++ < 10) {
                        const std::lock_guard<std::mutex> lock(printing);
                        std::printf("%04d-%02d-%02d at %.9g,%.9g: the table's events differ\n", date.year, date.month,
                                    date.day, latitude, west);
                    }
                }
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    std::printf("%llu of the %llu places' events differ between the table and the search\n",
                static_cast<unsigned long long>(differing.load()),
                static_cast<unsigned long long>(dates.size() * placesADay));
    return differing == 0 ? 0 : 1;
}
