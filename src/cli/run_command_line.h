#pragma once

#include "app/run_command.h"
#include "cli/command_line.h"

#include <optional>
#include <string>
#include <vector>

namespace zorcast {

// The whole command line: help, version, usage errors, or the command,
// writing to the output descriptor (or --output) and messages to the error
// descriptor. Returns the exit status: 0 done, 1 a file could not be read or
// written, 2 a usage error, 128 + n a signal.
int runCommandLine(const std::vector<std::string>& arguments, int outputFd, int errorFd);
int runParsedCommandLine(const CommandLineParse& parse, int outputFd, int errorFd);

}  // namespace zorcast
