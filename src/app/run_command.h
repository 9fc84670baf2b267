#pragma once

#include "app/batch_output.h"
#include "app/failure.h"
#include "app/request.h"

#include <optional>
#include <string>

namespace zorcast {

// The command's run as a request: forecast, report, map or outlook, read
// and checked, written to the --output file or the output descriptor. The
// command line and the server both run their commands here; nothing, or the
// failure that ended it.
std::optional<Failure> runCommand(const Request& request, int outputFd);

// The same run of a forecast, report, map or outlook, its text given to the
// sink as it is made (the server's answer), with no file and no terminal:
// the same bytes as to a file.
std::optional<Failure> runCommand(const Request& request, const TextSink& sink);

// The failure as the command line says it: "zorcast: " and the sentence, and
// for a usage error the pointer to the command's help.
std::string failureMessage(const Failure& failure, Command command);

}  // namespace zorcast
