#include "cli/run_command_line.h"

#include "cli/batch_forecast.h"
#include "cli/batch_map.h"
#include "cli/batch_output.h"
#include "cli/batch_report.h"
#include "cli/day_figures.h"
#include "cli/fetch_run.h"
#include "cli/formatted_forecast.h"
#include "cli/kept_products_use.h"
#include "cli/help_text.h"
#include "cli/notes.h"
#include "cli/now_run.h"
#include "cli/outlook_run.h"
#include "cli/station_run.h"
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

// How the command's --output takes its text, by the kind of document.
OutputKind outputKindOf(const CommandLine& line) {
    switch (line.command) {
    case Command::Map: return OutputKind::WholeDocument;
    case Command::Now: return line.now.format == NowFormat::Json ? OutputKind::WholeDocument : OutputKind::Stream;
    case Command::Outlook:
        return line.outlookFormat == OutlookFormat::Json || line.outlookFormat == OutlookFormat::Svg
                   ? OutputKind::WholeDocument
                   : OutputKind::Stream;
    default:
        return line.format == OutputFormat::Json || line.format == OutputFormat::Svg ? OutputKind::WholeDocument
                                                                                     : OutputKind::Stream;
    }
}

// The kind of a stream's text, for the streams a file is checked to hold already.
std::optional<StreamKind> streamKindOf(const CommandLine& line) {
    if (line.command != Command::Forecast && line.command != Command::Report) return std::nullopt;
    switch (line.format) {
    case OutputFormat::Report:
        return line.range && line.command == Command::Forecast ? StreamKind::RangeTable : StreamKind::PrinterPage;
    case OutputFormat::Csv: return StreamKind::Csv;
    case OutputFormat::Bands: return StreamKind::BandGrid;
    case OutputFormat::Summary: return StreamKind::Summary;
    default: return std::nullopt;
    }
}

const char* writtenThing(Command command) {
    switch (command) {
    case Command::Map: return "the map";
    case Command::Outlook: return "the outlook";
    default: return "the report";
    }
}

}  // namespace

std::string failureMessage(const Failure& failure, Command command) {
    if (failure.status != 2) return "zorcast: " + failure.sentence + ".";
    const std::string help = commandName(command);
    return "zorcast: " + failure.sentence + "; see zorcast " + (help.empty() ? "" : help + " ") + "--help.";
}

std::optional<Failure> runCommand(const CommandLine& given, int outputFd) {
    if (given.command == Command::Fetch) return runFetch(given, outputFd);
    if (given.command == Command::Station) return runStation(given, outputFd);
    // What the options leave out comes from NOAA's kept products, decided before any other file is read.
    CommandLine line = given;
    if (std::optional<Failure> failure = takeKeptProducts(line)) return failure;
    const bool map = line.command == Command::Map;
    const MapFormat mapFormat = map ? mapFormatOf(line, outputFd) : MapFormat::Svg;
    // A picture's bytes would only disturb a terminal.
    if (map && mapFormat == MapFormat::Png && !line.outputFile && ::isatty(outputFd) == 1) {
        return usageFailure("output", "a png map is no text for a terminal; give --output FILE");
    }
    HomeStation home;
    const bool homeRequired = line.command == Command::Report || !line.from;
    if (std::optional<Failure> failure = readHomeForRun(line, homeRequired, home)) return failure;

    BatchOutput output(line.outputFile, outputKindOf(line), writtenThing(line.command), outputFd, streamKindOf(line));
    std::optional<Failure> failure;
    if (line.command == Command::Outlook) {
        OutlookRun run;
        if ((failure = readOutlookRun(line, home, run))) return failure;
        if (!output.opened()) return output.openFailure();
        if (!output.write(outlookDocument(line, run, !output.continuesText()))) failure = output.refusal();
    } else {
        ForecastParameters parameters;
        if ((failure = fillParameters(line, home, parameters))) return failure;
        if (!output.opened()) return output.openFailure();
        if (map) {
            failure = runMap(line, home, parameters, mapFormat, output);
        } else if (line.command == Command::Now) {
            failure = runNow(line, home, parameters, output);
        } else if (line.command == Command::Report) {
            failure = runReport(line, home, parameters, output);
        } else {
            failure = runForecast(line, home, parameters, output);
        }
    }
    // A signal keeps the whole reports of a stream written before it; a
    // whole document stopped short, and any other failure, leaves the file
    // as it was.
    const bool runFailed = (failure && failure->status < 128) ||
                           (caughtSignal() != 0 && outputKindOf(line) == OutputKind::WholeDocument);
    if (!output.finish(runFailed) && !failure) failure = output.refusal();
    if (failure) return failure;
    // A whole document that went out whole stands: a signal after it is too
    // late to stop the run, which ends as done.
    if (!runFailed && outputKindOf(line) == OutputKind::WholeDocument) return std::nullopt;
    return signalFailure();
}

int runCommandLine(const std::vector<std::string>& arguments, int outputFd, int errorFd) {
    return runParsedCommandLine(parseCommandLine(arguments), outputFd, errorFd);
}

int runParsedCommandLine(const CommandLineParse& parse, int outputFd, int errorFd) {
    const CommandLine& line = parse.commandLine;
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
