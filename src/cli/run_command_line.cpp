#include "cli/run_command_line.h"

#include "cli/batch_forecast.h"
#include "cli/batch_map.h"
#include "cli/batch_output.h"
#include "cli/batch_report.h"
#include "cli/day_figures.h"
#include "cli/formatted_forecast.h"
#include "cli/help_text.h"
#include "cli/outlook_run.h"
#include "io/data_file.h"
#include "io/signal_watch.h"
#include "io/write_all.h"
#include "text/printable_text.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace zorcast {
namespace {

// Ends the run: the failure's sentence on the error descriptor, its status
// returned. A terminating signal overrides any failure it caused (a FIFO's
// wait cut short, a list read to its end too soon) and ends quietly.
int fail(int errorFd, const Failure& failure) {
    if (caughtSignal() != 0) return 128 + caughtSignal();
    if (!failure.message.empty()) {
        int ignored = 0;
        writeAll(errorFd, failure.message + "\n", ignored);
    }
    return failure.status;
}

// The output may not be one of the files the run reads: the reports would be
// appended into it.
std::optional<Failure> outputIsAnInput(const CommandLine& line) {
    if (!line.outputFile) return std::nullopt;
    struct Input {
        bool read;
        const std::string* file;
        const char* what;
    };
    const Input inputs[] = {
        {line.command == Command::Report, &line.pathListFile, "the path list"},
        {true, &line.homeStationFile, "the home-station file"},
        {line.bulletinFile.has_value(), line.bulletinFile ? &*line.bulletinFile : nullptr, "the bulletin"},
    };
    for (const Input& input : inputs) {
        if (input.read && sameFile(*line.outputFile, *input.file)) {
            return Failure{2, "zorcast: --output " + printableText(*line.outputFile) + " is " + input.what +
                                  " the run reads; name another file; see zorcast --help."};
        }
    }
    return std::nullopt;
}

// Help and version go to standard output like any other text, and a
// refusal is told like any other.
int writeText(const std::string& text, const char* what, int outputFd, int errorFd) {
    int error = 0;
    if (writeAll(outputFd, text, error) == text.size()) return 0;
    if (error == EPIPE) return 128 + SIGPIPE;
    return fail(errorFd, Failure{1, std::string("zorcast: standard output did not take the ") + what + " (" +
                                        std::strerror(error) + ")."});
}

}  // namespace

int runBatch(const CommandLine& line, int outputFd, int errorFd) {
    if (std::optional<Failure> failure = outputIsAnInput(line)) return fail(errorFd, *failure);
    HomeStation home;
    const bool homeRequired = line.command == Command::Report || !line.from;
    if (std::optional<Failure> failure = readHomeForRun(line, homeRequired, home)) return fail(errorFd, *failure);
    if (line.command == Command::Outlook) {
        if (std::optional<Failure> failure = runOutlook(line, home, outputFd)) return fail(errorFd, *failure);
        return 0;
    }
    ForecastParameters parameters;
    if (std::optional<Failure> failure = fillParameters(line, home, parameters)) return fail(errorFd, *failure);
    if (line.command == Command::Map) {
        if (std::optional<Failure> failure = runMap(line, home, parameters, outputFd)) return fail(errorFd, *failure);
        return caughtSignal() != 0 ? 128 + caughtSignal() : 0;
    }
    BatchOutput output(line, outputFd);
    if (!output.opened()) return fail(errorFd, Failure{1, output.openProblem()});
    std::optional<Failure> failure = line.command == Command::Report ? runReport(line, home, parameters, output)
                                                                     : runForecast(line, home, parameters, output);
    // A signal keeps the whole reports written before it; any other failure
    // takes back all that the run appended.
    const bool runFailed = failure.has_value() && failure->status < 128;
    if (!output.finish(runFailed) && !failure) failure = outputFailure(output);
    if (failure) return fail(errorFd, *failure);
    return caughtSignal() != 0 ? 128 + caughtSignal() : 0;
}

int runCommandLine(const std::vector<std::string>& arguments, int outputFd, int errorFd) {
    const CommandLineParse parse = parseCommandLine(arguments);
    if (!parse.usageError.empty()) return fail(errorFd, Failure{2, parse.usageError});
    switch (parse.commandLine.command) {
    case Command::Help: return writeText(helpText(), "help text", outputFd, errorFd);
    case Command::Version: return writeText("zorcast " ZORCAST_VERSION "\n", "version", outputFd, errorFd);
    default: return runBatch(parse.commandLine, outputFd, errorFd);
    }
}

}  // namespace zorcast
