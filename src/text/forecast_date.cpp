#include "text/forecast_date.h"

namespace zorcast {
namespace {

// The number of one to `most` digits at the start of the text, which it then leaves.
std::optional<int> takeDigits(std::string_view& text, std::size_t fewest, std::size_t most) {
    std::size_t count = 0;
    int value = 0;
    while (count < text.size() && count < most && text[count] >= '0' && text[count] <= '9') {
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    if (count < fewest) return std::nullopt;
    text.remove_prefix(count);
    return value;
}

bool takeDash(std::string_view& text) {
    if (text.empty() || text[0] != '-') return false;
    text.remove_prefix(1);
    return true;
}

bool takeSlash(std::string_view& text) {
    if (text.empty() || text[0] != '/') return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

// An ISO 8601 date, YYYY-MM-DD, of a year that two digits can name.
std::optional<CalendarDate> isoDay(std::string_view text) {
    const std::optional<int> year = takeDigits(text, 4, 4);
    if (!year || !takeDash(text)) return std::nullopt;
    const std::optional<int> month = takeDigits(text, 2, 2);
    if (!month || !takeDash(text)) return std::nullopt;
    const std::optional<int> day = takeDigits(text, 2, 2);
    if (!day || !text.empty()) return std::nullopt;
    const CalendarDate date{*month, *day, *year};
    if (!isTwoDigitYearDate(date)) return std::nullopt;
    return date;
}

std::optional<CalendarDate> calendarDay(std::string_view text) {
    const std::optional<int> month = takeDigits(text, 1, 2);
    if (!month || !takeSlash(text)) return std::nullopt;
    const std::optional<int> day = takeDigits(text, 1, 2);
    if (!day || !takeSlash(text)) return std::nullopt;
    const std::optional<int> year = takeDigits(text, 2, 2);
    if (!year || !text.empty()) return std::nullopt;
    const int fullYear = *year <= lastTwoDigitYear % 100 ? 2000 + *year : 1900 + *year;
    const CalendarDate date{*month, *day, fullYear};
    if (!isTwoDigitYearDate(date)) return std::nullopt;
    return date;
}

std::optional<std::string> calendarDateText(std::string_view text) {
    const std::optional<CalendarDate> date = text.find('-') != std::string_view::npos ? isoDay(text) : calendarDay(text);
    if (!date) return std::nullopt;
    return dateText(*date);
}

}  // namespace zorcast
