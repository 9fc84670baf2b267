/*
 * Knows where each product comes from and is kept, how old the kept copy is, and whether some
 * bytes are really that product. Paths are built from the environment at each call and nothing is
 * cached in memory, so every question about a kept copy goes to the file again. Two ages are told
 * apart: the time since the file was written, and the age of the figures, which also looks at the
 * issue named in the text. The issue is found by issuedText and turned into a time by issueTime.
 */
#include "fetch/kept_products.h"

#include "data/bulletin.h"
#include "data/outlook_file.h"
#include "fetch/download.h"
#include "fetch/solar_cycle.h"
#include "text/printable_text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

namespace zorcast {
namespace {

// The one list of products: fetching walks its rows and the kept file names come from it.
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
    // Not reached while each Product has its row above; it gives the function something to return
    // a reference to.
    return productTable[0];
}

std::string cacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is passed over, as it would make the folder depend on where the
    // program was started; HOME is tried next.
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
    // An unknown folder, a missing file and something that is not a regular file, such as a
    // directory, all count as nothing kept.
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const auto fetched = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - fetched);
    // A file stamped in the future, as after the clock was set back, counts as just fetched
    // instead of giving a negative age.
    return age.count() < 0 ? std::chrono::seconds(0) : age;
}

KeptText keptText(Product product) {
    KeptText kept;
    // Having no copy is not a problem, so both texts stay empty; a problem is told only for a file
    // that is there and cannot be used.
    if (!keptAge(product)) return kept;
    std::ifstream in(keptPath(product), std::ios::binary);
    if (!in) {
        kept.problem = std::string("it cannot be read (") + std::strerror(errno) + ")";
        return kept;
    }
    kept.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        // The part already read is dropped, so that bytes and a problem are not returned together.
        kept.bytes.clear();
        kept.problem = "it cannot be read to its end";
    } else if (kept.bytes.size() > largestProductBytes) {
        kept.bytes.clear();
        kept.problem = "it is larger than 1 MB, which no product of NOAA's is";
    }
    return kept;
}

// Takes the longer of the two ages. A copy fetched 1 hour ago whose issue is 30 hours old gives 30
// hours, so fetching a stale issue again does not make its figures look fresh. An issue time in
// the future gives a negative span and leaves the fetch age standing.
std::optional<std::chrono::seconds> keptFiguresAge(Product product) {
    std::optional<std::chrono::seconds> age = keptAge(product);
    if (!age) return age;
    if (const auto issued = issueTime(keptText(product).bytes)) {
        const auto sinceIssue =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now() - *issued);
        if (sinceIssue > *age) age = sinceIssue;
    }
    return age;
}

// Rounds down, and changes unit only at two of the next one: 119 minutes stay "119 minutes", 120
// become "2 hours", 2,879 are "47 hours" and 2,880 are "2 days". The singular therefore comes up
// only for "1 minute".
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
    // No reader below would stop at one, and no text of NOAA's holds one.
    if (bytes.find('\0') != std::string_view::npos) return "it holds NUL bytes, which no product of NOAA's does";
    switch (product) {
    case Product::Bulletin: {
        const BulletinReading reading = readBulletin(bytes);
        if (!reading.misread.empty()) return "it gives a " + std::string(reading.misread[0].figure) + " no message holds";
        // A bulletin must give all three figures; two of them are not enough to be accepted.
        if (!reading.solarFlux || !reading.aIndex || !reading.kIndex) {
            return "it is no Geophysical Alert Message (it gives no solar flux, A index and K index)";
        }
        return {};
    }
    case Product::Outlook: {
        // readOutlook reads from a stream, so the bytes are copied into one.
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
    // The 8 is the length of ":Issued:". For ":Issued: 2026 Dec 22 0605 UTC" at the start of the
    // text, at is 0 and the line ends at 29, so 21 characters are taken and the leading space is
    // trimmed. A last line without a line end runs to the end of the bytes.
    return printableText(trimmed(bytes.substr(at + 8, end == std::string_view::npos ? std::string_view::npos : end - at - 8)));
}

std::optional<std::chrono::system_clock::time_point> issueTime(std::string_view bytes) {
    // "2026 Dec 22 0605 UTC": year, month's name, day, hour and minute.
    static constexpr std::array<std::string_view, 12> monthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string text = issuedText(bytes);
    std::istringstream fields(text);
    std::string year, month, day, time, zone;
    // The length must be exactly 4 because the time is cut by position below, "0605" into "06" and
    // "05". Words after the zone are ignored.
    if (!(fields >> year >> month >> day >> time >> zone) || zone != "UTC" || time.size() != 4) return std::nullopt;
    const auto number = [](const std::string& field, int low, int high) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        // from_chars stops at the first character that is no digit, so the end is checked too;
        // otherwise "22x" would pass as 22.
        const bool whole = error == std::errc() && end == field.data() + field.size();
        return whole && value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
    };
    const auto monthAt = std::find(monthNames.begin(), monthNames.end(), month);
    const std::optional<int> y = number(year, 1900, 9999), d = number(day, 1, 31);
    const std::optional<int> h = number(time.substr(0, 2), 0, 23), m = number(time.substr(2), 0, 59);
    if (monthAt == monthNames.end() || !y || !d || !h || !m) return std::nullopt;
    std::tm utc{};
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    utc.tm_year = *y - 1900;
    utc.tm_mon = static_cast<int>(monthAt - monthNames.begin());
    utc.tm_mday = *d;
    utc.tm_hour = *h;
    utc.tm_min = *m;
    // timegm reads the fields as UTC, where mktime would shift them by the computer's own time
    // zone.
    return std::chrono::system_clock::from_time_t(::timegm(&utc));
}

}  // namespace zorcast
