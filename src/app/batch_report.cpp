#include "app/batch_report.h"

#include "app/formatted_forecast.h"
#include "app/notes.h"
#include "io/data_file.h"
#include "io/spool_file.h"
#include "report/band_chart.h"
#include "report/json_report.h"
#include "report/path_list_walk.h"
#include "report/summary_line.h"
#include "report/svg_chart.h"
#include "text/printable_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace zorcast {
namespace {

// How much of a spooled output goes out in one write.
constexpr std::size_t copyChunkBytes = 1024 * 1024;

// Walks the path list once, every destination through the visit in order;
// the visit learns whether its forecast is the first. A terminating signal
// stops the walk between two destinations.
template <typename Visit>
std::optional<Failure> forEachDestination(const Request& line, const HomeStation& home,
                                          const ForecastParameters& parameters, Visit visit) {
    const std::string name = printableText(line.pathListFile);
    PathListWalk walk;
    const std::string problem = walk.open(line.pathListFile);
    if (!problem.empty()) {
        return fileFailure("cannot read the path list " + name + " in " + printableText(currentFolder()) +
                              " (" + problem + ")");
    }
    Forecast forecast;
    for (;;) {
        if (std::optional<Failure> stopped = signalFailure()) return stopped;
        const int before = walk.destinationsForecast();
        const PathListWalk::Step step = walk.next(home, parameters, forecast, line.longPath ? PathKind::Long : PathKind::Short);
        if (std::optional<Failure> stopped = signalFailure()) return stopped;
        if (step == PathListWalk::Step::EndOfList) return std::nullopt;
        if (step == PathListWalk::Step::Cut) {
            return fileFailure("the path list " + name + " stops short: " + walk.problem() + "; " +
                                  std::to_string(before) +
                                  (before == 1 ? " destination was" : " destinations were") + " forecast before it");
        }
        if (std::optional<Failure> failure = visit(forecast, before == 0)) return failure;
    }
}

Failure spoolFailure(const SpoolFile& spool) {
    return fileFailure(std::string("cannot keep the report in a scratch file (") + std::strerror(spool.error()) +
                          "); make room in the folder TMPDIR names, or /tmp");
}

// Where one destination's summary line stands in the spool, and what ranks it.
struct SpooledLine {
    int qualityPercent;
    std::uint32_t length;
    std::uint64_t offset;
};

// Best quality first, in list order among equals: the lines wait in a
// scratch file, and memory holds only what ranks them.
std::optional<Failure> runSummary(const Request& line, const HomeStation& home,
                                  const ForecastParameters& parameters, BatchOutput& output) {
    SpoolFile spool;
    if (!spool.ready()) return spoolFailure(spool);
    std::vector<SpooledLine> lines;
    std::optional<Failure> failure = forEachDestination(line, home, parameters, [&](const Forecast& f, bool) {
        const SummaryLine summary = summaryLineFor(f);
        const std::string text = summary.text + "\n";
        lines.push_back({summary.qualityPercent, static_cast<std::uint32_t>(text.size()), spool.append(text)});
        return spool.ready() ? std::optional<Failure>() : spoolFailure(spool);
    });
    if (failure && failure->status != 1) return failure;  // a signal: nothing more goes out
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SpooledLine& a, const SpooledLine& b) { return a.qualityPercent > b.qualityPercent; });
    std::string batch;
    for (const SpooledLine& spooled : lines) {
        batch += spool.read(spooled.offset, spooled.length);
        if (batch.size() >= copyChunkBytes) {
            if (!output.write(batch)) return output.refusal();
            batch.clear();
        }
    }
    if (!spool.ready()) return spoolFailure(spool);
    if (!output.write(batch)) return output.refusal();
    return failure;
}

// The document's size is known only when every chart is drawn: the charts
// wait in memory and follow the header out. A picture of more charts than
// this is no picture anyone reads, and would only fill the memory.
constexpr int mostSvgCharts = 1000;

std::optional<Failure> runSvg(const Request& line, const HomeStation& home, const ForecastParameters& parameters,
                              BatchOutput& output) {
    std::vector<std::string> charts;  // each made in its own room: none is copied on the way out
    int count = 0;
    if (std::optional<Failure> failure = forEachDestination(line, home, parameters, [&](const Forecast& f, bool) {
            if (count == mostSvgCharts) {
                return std::optional<Failure>(fileFailure(
                    "the svg report draws at most " + std::to_string(mostSvgCharts) + " charts and the path list " +
                    printableText(line.pathListFile) + " has more destinations; give --format json or csv, or a "
                    "shorter list with --paths FILE"));
            }
            charts.push_back(svgChart(f, svgChartHeight * count++));
            return std::optional<Failure>();
        })) {
        return failure;
    }
    if (!output.write(svgDocumentStart(count))) return output.refusal();
    for (const std::string& chart : charts) {
        if (!output.write(chart)) return output.refusal();
    }
    if (!output.write(svgDocumentEnd())) return output.refusal();
    return std::nullopt;
}

std::optional<Failure> runBands(const Request& line, const HomeStation& home,
                                const ForecastParameters& parameters, BatchOutput& output) {
    const bool colours = output.colours();
    return forEachDestination(line, home, parameters, [&](const Forecast& f, bool first) {
        // Each chart goes out whole before the next; a refusal ends the run there.
        if (!output.write((first ? "" : "\n") + bandChartText(f, colours))) return std::optional<Failure>(output.refusal());
        return std::optional<Failure>();
    });
}

}  // namespace

std::optional<Failure> runReport(const Request& line, const HomeStation& home,
                                 const ForecastParameters& parameters, BatchOutput& output) {
    const OutputFormat format = line.format;
    if (format == OutputFormat::Summary) return runSummary(line, home, parameters, output);
    if (format == OutputFormat::Svg) return runSvg(line, home, parameters, output);
    if (format == OutputFormat::Bands) return runBands(line, home, parameters, output);
    if (format == OutputFormat::Json && !output.write(jsonDocumentStart(parameters, notesSaid()))) return output.refusal();
    std::optional<Failure> failure =
        forEachDestination(line, home, parameters, [&](const Forecast& f, bool first) -> std::optional<Failure> {
            if (!output.write(formattedForecast(format, f, first && !output.continuesText()))) return output.refusal();
            return std::nullopt;
        });
    // A json document stopped by a signal is closed after the destinations
    // written, so that what went out still parses.
    if (format == OutputFormat::Json && !output.write(jsonDocumentEnd()) && !failure) return output.refusal();
    return failure;
}

}  // namespace zorcast
