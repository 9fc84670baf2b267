#include "data/outlook_file.h"

#include "text/number_text.h"

#include <cctype>
#include <sstream>

namespace zorcast {
namespace {

int monthNamed(std::string name) {
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < 12; ++i) {
        if (name == months[i]) return i + 1;
    }
    return 0;
}

bool wholeNumber(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return value >= low && value <= high;
}

}  // namespace

OutlookReading readOutlook(std::istream& file) {
    OutlookReading reading;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ':' || line[first] == '#') continue;
        std::istringstream fields(line);
        std::string year, month, day, flux, a, k, extra;
        fields >> year >> month >> day >> flux >> a >> k >> extra;
        OutlookDay entry;
        entry.date.month = monthNamed(month);
        const std::optional<float> fluxValue = parseNumber(flux);
        const std::optional<float> aValue = parseNumber(a);
        const std::optional<float> kValue = parseNumber(k);
        if (!wholeNumber(year, 1900, 2999, entry.date.year) || entry.date.month == 0 ||
            !wholeNumber(day, 1, 31, entry.date.day) ||
            !fluxValue || !aValue || !kValue || !extra.empty() || *fluxValue < 0 || *fluxValue > 1000 ||
            *aValue < 0 || *aValue > 400 || *kValue < 0 || *kValue > 9) {
            reading.problem = "line " + std::to_string(number) +
                              " is no day of the outlook (year, month, day, radio flux, A index, Kp index)";
            reading.days.clear();
            return reading;
        }
        entry.solarFlux = *fluxValue;
        entry.aIndex = *aValue;
        entry.kIndex = *kValue;
        reading.days.push_back(entry);
    }
    if (reading.days.empty()) reading.problem = "it holds no day";
    return reading;
}

}  // namespace zorcast
