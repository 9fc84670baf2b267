/*
 * Closes the output device, then turns the console's colours to white on black.
 */
#include "dialogue/end_program.h"

namespace zorcast {

void endProgram(Console& console, ForecastState& state) {
    closeOutputDevice(state.device);
    console.setColours(Colour::White, Colour::Black);
}

}  // namespace zorcast
