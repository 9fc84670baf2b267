#pragma once

#include "cli/command_line.h"

#include <string>

namespace zorcast {

// The general help: the commands, what a place is, the exit statuses.
std::string helpText();

// One command's help: how it is called, what it does, and the options it
// takes, as the option table states them.
std::string commandHelpText(Command command);

}  // namespace zorcast
