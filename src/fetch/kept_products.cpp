#include "fetch/kept_products.h"

#include "data/bulletin.h"
#include "data/outlook_file.h"
#include "fetch/solar_cycle.h"
#include "text/printable_text.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

namespace zorcast {
namespace {

constexpr ProductFacts productTable[] = {
    {Product::Bulletin, "the Geophysical Alert Message", "text/wwv.txt", "wwv.txt"},
    {Product::Outlook, "the 27-day outlook", "text/27-day-outlook.txt", "27-day-outlook.txt"},
    {Product::SolarCycle, "the predicted solar cycle", "json/solar-cycle/predicted-solar-cycle.json",
     "predicted-solar-cycle.json"},
};

}  // namespace

std::span<const ProductFacts> products() { return productTable; }

const ProductFacts& factsOf(Product product) {
    for (const ProductFacts& facts : productTable) {
        if (facts.product == product) return facts;
    }
    return productTable[0];
}

std::string cacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && *cache == '/') return std::string(cache) + "/zorcast";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/.cache/zorcast";
    return {};
}

std::string keptPath(Product product) {
    const std::string folder = cacheFolder();
    return folder.empty() ? std::string() : folder + "/" + factsOf(product).fileName;
}

std::optional<std::chrono::seconds> keptAge(Product product) {
    const std::string path = keptPath(product);
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const auto fetched = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - fetched);
    return age.count() < 0 ? std::chrono::seconds(0) : age;
}

std::string ageText(std::chrono::seconds age) {
    const long minutes = static_cast<long>(age.count() / 60);
    const auto plural = [](long n, const char* unit) {
        return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
    };
    if (minutes < 120) return plural(minutes, "minute");
    if (minutes < 48 * 60) return plural(minutes / 60, "hour");
    return plural(minutes / (24 * 60), "day");
}

std::string productProblem(Product product, std::string_view bytes) {
    switch (product) {
    case Product::Bulletin: {
        const BulletinReading reading = readBulletin(bytes);
        if (!reading.misread.empty()) return "it gives a " + std::string(reading.misread[0].figure) + " no message holds";
        if (!reading.solarFlux || !reading.aIndex || !reading.kIndex) {
            return "it is no Geophysical Alert Message (it gives no solar flux, A index and K index)";
        }
        return {};
    }
    case Product::Outlook: {
        std::istringstream text{std::string(bytes)};
        const OutlookReading reading = readOutlook(text);
        return reading.problem.empty() ? std::string() : "it is no 27-day outlook table: " + reading.problem;
    }
    case Product::SolarCycle: {
        const SolarCycleReading reading = readSolarCycle(bytes);
        return reading.problem.empty() ? std::string() : "it is no predicted solar cycle: " + reading.problem;
    }
    }
    return {};
}

std::string issuedText(std::string_view bytes) {
    const std::size_t at = bytes.find(":Issued:");
    if (at == std::string_view::npos) return {};
    const std::size_t end = bytes.find_first_of("\r\n", at);
    return printableText(trimmed(bytes.substr(at + 8, end == std::string_view::npos ? std::string_view::npos : end - at - 8)));
}

}  // namespace zorcast
