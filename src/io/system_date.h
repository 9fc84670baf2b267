#pragma once

#include "text/calendar_date.h"

namespace zorcast {

// Today's date by the local clock.
CalendarDate localSystemDate();

// The hour of UTC now, 0 to 23.
int currentUtcHour();

}  // namespace zorcast
