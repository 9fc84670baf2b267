#pragma once

namespace zorcast {

struct CalendarDate {
    int month = 1;    // 1-12
    int day = 1;      // 1-31
    int year = 1970;  // four digits
};

// Today's date by the local clock.
CalendarDate localSystemDate();

}  // namespace zorcast
