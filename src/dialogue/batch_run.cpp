#include "dialogue/batch_run.h"

#include "console/ask.h"
#include "console/console_choice.h"
#include "console/data_file.h"
#include "console/field_reader.h"
#include "console/output_device.h"
#include "console/plain_console.h"
#include "console/system_date.h"
#include "console/write_all.h"
#include "dialogue/bulletin.h"
#include "dialogue/hour_labels.h"
#include "dialogue/parameter_entry.h"
#include "dialogue/path_forecast.h"
#include "dialogue/path_list_file.h"
#include "propagation/maidenhead.h"
#include "report/band_chart.h"
#include "report/csv_report.h"
#include "report/device_report.h"
#include "report/json_report.h"
#include "report/summary_line.h"
#include "report/svg_chart.h"

#include <algorithm>
#include <fcntl.h>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace zorcast {
namespace {

// A failure that ends the run: the message and the exit status.
struct Failure {
    int status = 0;
    std::string message;
};

std::optional<GeoPoint> placeFrom(const std::string& text) {
    if (std::optional<NumberAnswer> pair = parseNumberAnswer(text, 2)) return GeoPoint{pair->first, pair->second};
    return decodeLocator(text);
}

std::optional<Failure> fillParameters(const CommandLine& line, const HomeStation& home, ForecastParameters& p) {
    BulletinReading bulletin;
    if (line.bulletinFile) {
        std::ifstream file;
        const std::string problem = openDataFile(line.bulletinFile->c_str(), file);
        if (!problem.empty()) {
            return Failure{1, "zorcast: cannot read the bulletin " + *line.bulletinFile + " (" + problem + ")."};
        }
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        bulletin = readBulletin(text);
        if (!bulletin.geomagneticField && bulletin.aIndex) bulletin.geomagneticField = fieldForAIndex(*bulletin.aIndex);
    }
    struct Needed {
        std::optional<float> fromLine;
        std::optional<float> fromBulletin;
        const char* option;
        const char* what;
        float ForecastParameters::*field;
    };
    const Needed needed[] = {
        {line.solarFlux, bulletin.solarFlux, "--flux", "solar flux", &ForecastParameters::solarFlux},
        {line.aIndex, bulletin.aIndex, "--a-index", "A index", &ForecastParameters::aIndex},
        {line.kIndex, bulletin.kIndex, "--k-index", "K index", &ForecastParameters::kIndex},
        {line.solarActivity, bulletin.solarActivity, "--activity", "solar activity", &ForecastParameters::solarActivity},
        {line.geomagneticField, bulletin.geomagneticField, "--field", "geomagnetic field",
         &ForecastParameters::geomagneticField},
    };
    for (const Needed& n : needed) {
        const std::optional<float> value = n.fromLine ? n.fromLine : n.fromBulletin;
        if (!value) {
            const std::string source =
                line.bulletinFile ? "the bulletin " + *line.bulletinFile + " gives no " + n.what : "";
            return Failure{2, std::string("zorcast: ") + (source.empty() ? "" : source + "; ") + "give the " + n.what +
                                  " with " + n.option + "; see zorcast --help."};
        }
        p.*n.field = *value;
    }
    p.conditionPrefix = conditionPrefixFor(p.geomagneticField);
    p.forecastDate = line.date ? *line.date : forecastDateFor(localSystemDate());
    deriveDateValues(home, p);
    return std::nullopt;
}

// The home station, when its file is there; required is whether the run cannot do without it.
std::optional<Failure> readHome(const CommandLine& line, bool required, HomeStation& home) {
    std::ifstream file;
    const std::string problem = openDataFile(line.homeStationFile.c_str(), file);
    if (!problem.empty()) {
        if (!required) return std::nullopt;
        return Failure{1, "zorcast: cannot read the home-station file " + line.homeStationFile + " in " +
                              currentFolder() + " (" + problem + "); give --qth FILE or --from PLACE."};
    }
    HomeStationReading reading = readHomeStation(file);
    if (!reading.problem.empty()) {
        return Failure{1, "zorcast: the home-station file " + line.homeStationFile + " is not usable: " +
                              reading.problem + "."};
    }
    home = std::move(reading.station);
    return std::nullopt;
}

// Where the text goes: appended to the output file, or the output descriptor.
class Output {
public:
    Output(const CommandLine& line, int outputFd) : outputFd_(outputFd) {
        if (line.outputFile) {
            named_ = line.outputFile;
            opened_ = openOutputDevice(file_, *line.outputFile);
        }
    }
    ~Output() {
        if (appendFd_ >= 0) ::close(appendFd_);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    bool opened() const { return !named_ || opened_; }
    std::string openProblem() const {
        return "zorcast: cannot open " + *named_ + " for appending (" + file_.lastErrorText() + ").";
    }
    // Writes the text and tells whether all of it went.
    bool write(std::string_view text) {
        if (named_) {
            file_.write(text);
            return file_.flush();
        }
        int error = 0;
        return writeAll(outputFd_, text, error) == text.size();
    }
    // The console for the band chart: colour only on a terminal of standard output.
    std::unique_ptr<Console> console() {
        if (named_) return std::make_unique<PlainConsole>(STDIN_FILENO, fileFd(), false, false);
        return makeConsole(outputFd_, outputFd_);
    }

private:
    int fileFd() {
        if (appendFd_ < 0) appendFd_ = ::open(named_->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        return appendFd_;
    }

    int outputFd_;
    std::optional<std::string> named_;
    OutputDevice file_;
    bool opened_ = false;
    int appendFd_ = -1;
};

// The text of one forecast in a format that is written a forecast at a time.
std::string formatted(OutputFormat format, const ForecastState& state, bool first) {
    switch (format) {
    case OutputFormat::Report: return deviceReportText(state);
    case OutputFormat::Csv: return (first ? csvHeader() : std::string()) + csvRows(state);
    case OutputFormat::Json: return jsonDestination(state, first);
    default: return {};
    }
}

int fail(int errorFd, const Failure& failure) {
    int ignored = 0;
    writeAll(errorFd, failure.message + "\n", ignored);
    return failure.status;
}

std::optional<Failure> writeFailure(const CommandLine& line) {
    return Failure{1, "zorcast: the output " + (line.outputFile ? *line.outputFile : std::string("channel")) +
                          " did not take the report; check it and run again."};
}

// Runs every destination of the path list through the visit, in order.
template <typename Visit>
std::optional<Failure> forEachDestination(const CommandLine& line, ForecastState& state, Visit visit) {
    std::ifstream file;
    const std::string problem = openDataFile(line.pathListFile.c_str(), file);
    if (!problem.empty()) {
        return Failure{1, "zorcast: cannot read the path list " + line.pathListFile + " in " + currentFolder() +
                              " (" + problem + ")."};
    }
    FieldReader reader(file);
    for (int count = 0;; ++count) {
        const PathListReading reading = readPathListRecord(reader);
        if (reading.status == PathListReading::Status::EndOfList) return std::nullopt;
        if (reading.status == PathListReading::Status::Cut) {
            return Failure{1, "zorcast: the path list " + line.pathListFile + " stops short: " + reading.problem +
                                  "; " + std::to_string(count) + " destinations were forecast before it."};
        }
        state.path = RadioPath{};
        state.path.toName = reading.record.name;
        state.path.toLatitude = reading.record.latitude;
        state.path.toLongitude = reading.record.longitude;
        computePathForecast(state);
        if (std::optional<Failure> failure = visit(count == 0)) return failure;
    }
}

std::optional<Failure> runReport(const CommandLine& line, ForecastState& state, Output& output) {
    const OutputFormat format = line.format;
    if (format == OutputFormat::Summary) {
        std::vector<SummaryLine> lines;
        std::optional<Failure> failure = forEachDestination(line, state, [&](bool) {
            lines.push_back(summaryLineFor(state));
            return std::optional<Failure>();
        });
        std::stable_sort(lines.begin(), lines.end(),
                         [](const SummaryLine& a, const SummaryLine& b) { return a.qualityPercent > b.qualityPercent; });
        std::string text;
        for (const SummaryLine& summary : lines) text += summary.text + "\n";
        if (!output.write(text)) return writeFailure(line);
        return failure;
    }
    if (format == OutputFormat::Bands) {
        const std::unique_ptr<Console> console = output.console();
        return forEachDestination(line, state, [&](bool first) {
            if (!first) console->endLine();
            showBandChart(*console, state);
            return std::optional<Failure>();
        });
    }
    if (format == OutputFormat::Svg) {
        int charts = 0;
        if (std::optional<Failure> failure = forEachDestination(line, state, [&](bool) {
                ++charts;
                return std::optional<Failure>();
            })) {
            return failure;
        }
        std::string svg = svgDocumentStart(charts);
        int index = 0;
        forEachDestination(line, state, [&](bool) {
            svg += svgChart(state, svgChartHeight * index++);
            return std::optional<Failure>();
        });
        if (!output.write(svg + svgDocumentEnd())) return writeFailure(line);
        return std::nullopt;
    }
    if (format == OutputFormat::Json && !output.write(jsonDocumentStart(state))) return writeFailure(line);
    std::optional<Failure> failure = forEachDestination(line, state, [&](bool first) -> std::optional<Failure> {
        if (!output.write(formatted(format, state, first))) return writeFailure(line);
        return std::nullopt;
    });
    if (format == OutputFormat::Json && !output.write(jsonDocumentEnd())) return writeFailure(line);
    return failure;
}

std::optional<Failure> runForecast(const CommandLine& line, ForecastState& state, Output& output) {
    const std::optional<GeoPoint> to = placeFrom(*line.to);
    if (!to) return Failure{2, "zorcast: --to must be LAT,LON or a locator such as JO01, not \"" + *line.to + "\"; see zorcast --help."};
    state.path.toName = line.toName.value_or(*line.to);
    state.path.toLatitude = to->latitude;
    state.path.toLongitude = to->longitude;
    if (line.from) {
        const std::optional<GeoPoint> from = placeFrom(*line.from);
        if (!from) {
            return Failure{2, "zorcast: --from must be LAT,LON or a locator such as FN31pr, not \"" + *line.from +
                                  "\"; see zorcast --help."};
        }
        state.path.fromName = line.fromName.value_or(*line.from);
        state.path.fromLatitude = from->latitude;
        state.path.fromLongitude = from->longitude;
    } else if (line.fromName) {
        state.home.name = *line.fromName;
    }
    computePathForecast(state);
    switch (line.format) {
    case OutputFormat::Bands: {
        const std::unique_ptr<Console> console = output.console();
        showBandChart(*console, state);
        return std::nullopt;
    }
    case OutputFormat::Svg:
        if (!output.write(svgDocumentStart(1) + svgChart(state, 0) + svgDocumentEnd())) return writeFailure(line);
        return std::nullopt;
    case OutputFormat::Json:
        if (!output.write(jsonDocumentStart(state) + jsonDestination(state, true) + jsonDocumentEnd())) {
            return writeFailure(line);
        }
        return std::nullopt;
    default:
        if (!output.write(formatted(line.format, state, true))) return writeFailure(line);
        return std::nullopt;
    }
}

}  // namespace

int runBatch(const CommandLine& line, int outputFd, int errorFd) {
    ForecastState state;
    const bool homeRequired = line.command == Command::Report || !line.from;
    if (std::optional<Failure> failure = readHome(line, homeRequired, state.home)) return fail(errorFd, *failure);
    if (std::optional<Failure> failure = fillParameters(line, state.home, state.parameters)) {
        return fail(errorFd, *failure);
    }
    buildHourLabels(state.home.timeZoneOffset, static_cast<int>(state.parameters.daylightInForce), state.table);
    Output output(line, outputFd);
    if (!output.opened()) return fail(errorFd, Failure{1, output.openProblem()});
    const std::optional<Failure> failure =
        line.command == Command::Report ? runReport(line, state, output) : runForecast(line, state, output);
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
