#pragma once

#include "app/failure.h"
#include "app/request.h"

#include <optional>
#include <string>

namespace zorcast {

// The command's run as a request: forecast, report, map or outlook, read
// and checked, written to the --output file or the output descriptor. The
// command line and the server both run their commands here; nothing, or the
// failure that ended it.
std::optional<Failure> runCommand(const Request& commandLine, int outputFd);

// The failure as the command line says it: "zorcast: " and the sentence, and
// for a usage error the pointer to the command's help.
std::string failureMessage(const Failure& failure, Command command);

}  // namespace zorcast
