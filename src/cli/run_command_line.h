#pragma once

#include "cli/command_line.h"

#include <string>
#include <vector>

namespace zorcast {

// Runs a forecast or general report without the dialogue, writing to the
// output file or the output descriptor, messages to the error descriptor.
// Returns the exit status: 0 done, 1 a file could not be read or written,
// 2 an input that the command line lacks.
int runBatch(const CommandLine& commandLine, int outputFd, int errorFd);

// The whole command line: help, version, usage errors, or runBatch.
int runCommandLine(const std::vector<std::string>& arguments, int outputFd, int errorFd);

}  // namespace zorcast
