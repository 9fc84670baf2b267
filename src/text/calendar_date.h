#pragma once

#include <string>

namespace zorcast {

// A day of the calendar.
struct CalendarDate {
    int month = 1;    // 1-12
    int day = 1;      // 1-31
    int year = 1970;  // four digits
};

// The years that the two digits of MM/DD/YY name, as POSIX reads them:
// 69-99 are 1969-1999 and 00-68 are 2000-2068.
inline constexpr int firstTwoDigitYear = 1969;
inline constexpr int lastTwoDigitYear = 2068;

// The days of the month in the year, 28 to 31; the month is 1-12.
int daysInMonth(int month, int year);

// Whether the date is a day of the calendar of one of those years.
bool isTwoDigitYearDate(const CalendarDate& date);

// The date as every output writes it: MM/DD/YY (each part of two digits).
std::string dateText(const CalendarDate& date);

}  // namespace zorcast
