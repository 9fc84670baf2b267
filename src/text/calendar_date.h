#pragma once

#include <string>

namespace zorcast {

// A day of the calendar.
struct CalendarDate {
    int month = 1;    // 1-12
    int day = 1;      // 1-31
    int year = 1970;  // four digits
};

// The date as every output writes it: MM/DD/YY (each part of two digits).
std::string dateText(const CalendarDate& date);

}  // namespace zorcast
