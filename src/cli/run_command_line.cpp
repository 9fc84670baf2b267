#include "cli/run_command_line.h"

#include "app/notes.h"
#include "app/run_command.h"
#include "cli/help_text.h"
#include "io/signal_watch.h"
#include "io/write_all.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace zorcast {
namespace {

// Ends the run: the failure's sentence on the error descriptor, its status
// returned. A terminating signal overrides any failure it caused (a FIFO's
// wait cut short, a list read to its end too soon) and ends quietly.
int fail(int errorFd, const Failure& failure, Command command) {
    if (caughtSignal() != 0) return 128 + caughtSignal();
    if (!failure.sentence.empty()) {
        int ignored = 0;
        writeAll(errorFd, failureMessage(failure, command) + "\n", ignored);
    }
    return failure.status;
}

// Help and version go to standard output like any other text, and a
// refusal is told like any other.
int writeText(const std::string& text, const char* what, int outputFd, int errorFd) {
    int error = 0;
    if (writeAll(outputFd, text, error) == text.size()) return 0;
    if (error == EPIPE) return 128 + SIGPIPE;
    return fail(errorFd,
                fileFailure(std::string("standard output did not take the ") + what + " (" + std::strerror(error) + ")"),
                Command::Help);
}

}  // namespace

int runCommandLine(const std::vector<std::string>& arguments, int outputFd, int errorFd) {
    return runParsedCommandLine(parseCommandLine(arguments), outputFd, errorFd);
}

int runParsedCommandLine(const CommandLineParse& parse, int outputFd, int errorFd) {
    const Request& line = parse.commandLine;
    if (parse.failure) return fail(errorFd, *parse.failure, line.command);
    switch (line.command) {
    case Command::Help:
        return writeText(line.helpOf == Command::Help ? helpText() : commandHelpText(line.helpOf), "help text", outputFd,
                         errorFd);
    case Command::Version: return writeText("zorcast " ZORCAST_VERSION "\n", "version", outputFd, errorFd);
    case Command::Serve: return fail(errorFd, usageFailure("", "serve is started by the program itself"), line.command);
    default: break;
    }
    const NotesTo notes(errorFd);
    if (std::optional<Failure> failure = runCommand(line, outputFd)) return fail(errorFd, *failure, line.command);
    return 0;
}

}  // namespace zorcast
