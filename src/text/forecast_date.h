#pragma once

#include "text/calendar_date.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

// A date given as MM/DD/YY (month and day of one or two digits, a year of
// two) or as ISO 8601 YYYY-MM-DD (of the years 1969 to 2068, which two digits
// name) that exists in the calendar, as the date text the forecast uses:
// "7/4/90" and "1990-07-04" give "07/04/90". Two-digit years 00-68 are
// 2000-2068 and 69-99 are 1969-1999, as POSIX reads them, which decides
// February 29. Nothing for any other text.
std::optional<std::string> calendarDateText(std::string_view text);

// The year, month and day of a date text that is a date of the calendar as
// calendarDateText takes it; nothing for any other text (the dialogue's
// date is taken as typed and may be none).
std::optional<CalendarDate> calendarDay(std::string_view text);

}  // namespace zorcast
