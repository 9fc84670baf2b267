/*
 * Reads the outlook line by line and checks each line fully before its day joins the table, so the
 * days collected so far are always consecutive. The checks run from coarse to fine: the form of
 * the fields, the years a forecast date can name, the calendar, the model's highest flux, and last
 * the step from the day before. Any refusal empties the table, and a caller sees either the whole
 * table or a problem and no days.
 */
#include "data/outlook_file.h"

#include "data/field_reader.h"
#include "propagation/forecast_parameters.h"
#include "text/number_text.h"
#include "text/printable_text.h"

#include <cctype>
#include <sstream>
#include <tuple>

namespace zorcast {
namespace {

// Gives 1 to 12, or 0 for anything but one of these abbreviations in upper or lower case;
// "December" written out gives 0.
int monthNamed(std::string name) {
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    // tolower is undefined for negative values other than EOF, which a plain char beyond ASCII may
    // be, hence the unsigned char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < 12; ++i) {
        if (name == months[i]) return i + 1;
    }
    return 0;
}

// Digits only, so no sign or decimal point passes, and four at most, so stoi can neither fail nor
// overflow. Leading zeros do no harm: "07" gives 7.
bool wholeNumber(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    value = std::stoi(text);
    return value >= low && value <= high;
}

// tie compares year, then month, then day, so 2027 Jan 1 is later than 2026 Dec 31.
bool laterThan(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) > std::tie(b.year, b.month, b.day);
}

// Works on its own copy of the date and carries over: 2026 Dec 31 becomes day 32, then month 13,
// then 2027 Jan 1.
CalendarDate dayAfter(CalendarDate date) {
    if (++date.day > daysInMonth(date.month, date.year)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

bool sameDay(const CalendarDate& a, const CalendarDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

OutlookReading readOutlook(std::istream& file) {
    OutlookReading reading;
    std::string line;
    // Headers and blank lines are counted too, so the number in a problem is the line's place in
    // the file.
    for (int number = 1;; ++number) {
        const LineRead read = readDataLine(file, line);
        if (read == LineRead::End) break;
        if (read == LineRead::TooLong) {
            reading.problem = tooLongLine(number);
            reading.days.clear();
            return reading;
        }
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == ':' || line[first] == '#') continue;
        std::istringstream fields(line);
        std::string year, month, day, flux, a, k, extra;
        // Fields the line does not have stay empty, and a seventh one lands in extra, where it
        // gets the line refused.
        fields >> year >> month >> day >> flux >> a >> k >> extra;
        OutlookDay entry;
        entry.date.month = monthNamed(month);
        const std::optional<float> fluxValue = parseNumber(flux);
        const std::optional<float> aValue = parseNumber(a);
        const std::optional<float> kValue = parseNumber(k);
        const auto refuse = [&](const std::string& problem) {
            reading.problem = "line " + std::to_string(number) + " " + problem;
            reading.days.clear();
            return reading;
        };
        // wholeNumber also stores the year and the day into the entry, so the date may be used
        // only after this test. The figures are known to be present before their ranges are looked
        // at.
        if (!wholeNumber(year, 0, 9999, entry.date.year) || entry.date.month == 0 ||
            !wholeNumber(day, 1, 31, entry.date.day) ||
            !fluxValue || !aValue || !kValue || !extra.empty() || *fluxValue < 0 ||
            *aValue < 0 || *aValue > 400 || *kValue < 0 || *kValue > 9) {
            return refuse("is no day of the outlook (year, month, day, radio flux, A index, Kp index)");
        }
        const std::string date = printableText(year + " " + month + " " + day);
        if (entry.date.year < firstTwoDigitYear || entry.date.year > lastTwoDigitYear) {
            return refuse("gives " + date + ", outside the years " + std::to_string(firstTwoDigitYear) + " to " +
                          std::to_string(lastTwoDigitYear) + " that a forecast's date MM/DD/YY names");
        }
        // The day was only held to 1 to 31 so far; this catches Feb 30.
        if (!isTwoDigitYearDate(entry.date)) return refuse("gives " + date + ", a day the calendar does not have");
        if (*fluxValue > highestModelFlux) {
            return refuse("gives a radio flux of " + printableText(flux) + ", above " +
                          std::to_string(static_cast<int>(highestModelFlux)) + ", the highest the model takes");
        }
        // The same day twice is refused here as well, since laterThan is strict.
        if (!reading.days.empty() && !laterThan(entry.date, reading.days.back().date)) {
            return refuse("gives " + date + ", which does not come after the day of the line before it");
        }
        // A table that skips a day would give the days after it the wrong figures.
        if (!reading.days.empty() && !sameDay(entry.date, dayAfter(reading.days.back().date))) {
            return refuse("gives " + date + ", not the day after the line before it: the table misses a day");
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
