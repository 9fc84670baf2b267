#include "text/calendar_date.h"

#include <cstdio>

namespace zorcast {

std::string dateText(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month % 100, date.day % 100, date.year % 100);
    return text;
}

}  // namespace zorcast
