#include "io/system_date.h"

#include <ctime>

namespace zorcast {

CalendarDate localSystemDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

int currentUtcHour() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    return utc.tm_hour;
}

}  // namespace zorcast
