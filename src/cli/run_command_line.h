#pragma once

#include "cli/command_line.h"
#include "cli/failure.h"

#include <optional>
#include <string>
#include <vector>

namespace zorcast {

// The command's run as a request: forecast, report, map or outlook, read
// and checked, written to the --output file or the output descriptor. The
// command line and the server both run their commands here; nothing, or the
// failure that ended it.
std::optional<Failure> runCommand(const CommandLine& commandLine, int outputFd);

// The failure as the command line says it: "zorcast: " and the sentence, and
// for a usage error the pointer to the command's help.
std::string failureMessage(const Failure& failure, Command command);

// The whole command line: help, version, usage errors, or the command,
// writing to the output descriptor (or --output) and messages to the error
// descriptor. Returns the exit status: 0 done, 1 a file could not be read or
// written, 2 a usage error, 128 + n a signal.
int runCommandLine(const std::vector<std::string>& arguments, int outputFd, int errorFd);
int runParsedCommandLine(const CommandLineParse& parse, int outputFd, int errorFd);

}  // namespace zorcast
