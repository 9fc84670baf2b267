#pragma once

#include "console/console.h"

namespace zorcast {

// Today's date by the local clock.
CalendarDate localSystemDate();

}  // namespace zorcast
