#pragma once

#include "console/console.h"
#include "dialogue/forecast_state.h"
#include "io/output_device.h"

namespace zorcast {

// Asks the new device name and opens it for appending. The old device is
// closed only once the new one is open; a name that cannot be opened, or
// that leads to a file the program reads (by inputFileAt, when given), is
// reported on the screen and the old device stays in use. False at end of input.
bool changeOutputDevice(Console& console, OutputDevice& device, InputFileCheck inputFileAt);

}  // namespace zorcast
