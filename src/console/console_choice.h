#pragma once

#include "console/console.h"

#include <memory>

namespace zorcast {

// The terminal console when both descriptors are a terminal and TERM is not
// dumb; otherwise the plain console.
std::unique_ptr<Console> makeConsole(int inputFd, int outputFd);

// Whether text written to the descriptor may carry colours: it is a
// terminal, TERM names one that is not dumb, and NO_COLOR is not set.
bool colourTerminal(int outputFd);

}  // namespace zorcast
