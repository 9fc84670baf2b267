#pragma once

#include "console/console.h"

#include <memory>

namespace zorcast {

// The terminal console when both descriptors are a terminal and TERM is not
// dumb; otherwise the plain console.
std::unique_ptr<Console> makeConsole(int inputFd, int outputFd);

}  // namespace zorcast
