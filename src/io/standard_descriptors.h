#pragma once

namespace zorcast {

// Puts /dev/null, open for reading only, on any of descriptors 0, 1 and 2
// that the program was started without, before anything else is opened: a
// file the program opens later must never land there. Reading then gives
// the end of input and writing fails as it would on the closed descriptor.
void reopenClosedStandardDescriptors();

}  // namespace zorcast
