#pragma once

#include "console/console.h"

#include <memory>
#include <optional>

namespace zorcast {

// The terminal console when both descriptors are a terminal and TERM is not
// dumb; otherwise the plain console.
std::unique_ptr<Console> makeConsole(int inputFd, int outputFd);

// Whether text written to the descriptor may carry colours: it is a
// terminal, TERM names one that is not dumb, and NO_COLOR is not set.
bool colourTerminal(int outputFd);

// The columns and rows of the terminal on the descriptor; nothing when it is
// no terminal or does not tell.
struct TerminalSize {
    int columns;
    int rows;
};
std::optional<TerminalSize> terminalSize(int fd);

}  // namespace zorcast
