#include "cli/run_command_line.h"

#include "cli/batch_forecast.h"
#include "cli/batch_output.h"
#include "cli/batch_report.h"
#include "cli/day_figures.h"
#include "cli/help_text.h"
#include "io/data_file.h"
#include "io/write_all.h"
#include "text/printable_text.h"

namespace zorcast {
namespace {

int fail(int errorFd, const Failure& failure) {
    int ignored = 0;
    writeAll(errorFd, failure.message + "\n", ignored);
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
            return Failure{2, "zorcast: --output " + excerpt(*line.outputFile) + " is " + input.what +
                                  " the run reads; name another file; see zorcast --help."};
        }
    }
    return std::nullopt;
}

}  // namespace

int runBatch(const CommandLine& line, int outputFd, int errorFd) {
    if (std::optional<Failure> failure = outputIsAnInput(line)) return fail(errorFd, *failure);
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
