#include "cli/run_command_line.h"

#include "cli/batch_forecast.h"
#include "cli/batch_output.h"
#include "cli/batch_report.h"
#include "cli/day_figures.h"
#include "cli/help_text.h"
#include "io/write_all.h"

namespace zorcast {
namespace {

int fail(int errorFd, const Failure& failure) {
    int ignored = 0;
    writeAll(errorFd, failure.message + "\n", ignored);
    return failure.status;
}

}  // namespace

int runBatch(const CommandLine& line, int outputFd, int errorFd) {
    HomeStation home;
    const bool homeRequired = line.command == Command::Report || !line.from;
    if (std::optional<Failure> failure = readHomeForRun(line, homeRequired, home)) return fail(errorFd, *failure);
    ForecastParameters parameters;
    if (std::optional<Failure> failure = fillParameters(line, home, parameters)) return fail(errorFd, *failure);
    BatchOutput output(line, outputFd);
    if (!output.opened()) return fail(errorFd, Failure{1, output.openProblem()});
    const std::optional<Failure> failure = line.command == Command::Report
                                               ? runReport(line, home, parameters, output)
                                               : runForecast(line, home, parameters, output);
    return failure ? fail(errorFd, *failure) : 0;
}

int runCommandLine(const std::vector<std::string>& arguments, int outputFd, int errorFd) {
    const CommandLineParse parse = parseCommandLine(arguments);
    int ignored = 0;
    if (!parse.usageError.empty()) {
        writeAll(errorFd, parse.usageError + "\n", ignored);
        return 2;
    }
    switch (parse.commandLine.command) {
    case Command::Help: writeAll(outputFd, helpText(), ignored); return 0;
    case Command::Version: writeAll(outputFd, "zorcast " ZORCAST_VERSION "\n", ignored); return 0;
    default: return runBatch(parse.commandLine, outputFd, errorFd);
    }
}

}  // namespace zorcast
