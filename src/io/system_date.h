#pragma once

#include "text/calendar_date.h"

namespace zorcast {

// Today's date by the local clock.
CalendarDate localSystemDate();

}  // namespace zorcast
