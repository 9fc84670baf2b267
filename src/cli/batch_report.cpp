#include "cli/batch_report.h"

#include "cli/formatted_forecast.h"
#include "io/data_file.h"
#include "report/band_chart.h"
#include "report/json_report.h"
#include "report/path_list_walk.h"
#include "report/summary_line.h"
#include "report/svg_chart.h"

#include <algorithm>
#include <vector>

namespace zorcast {
namespace {

// Runs every destination of the path list through the visit, in order; the
// visit learns whether its forecast is the first.
template <typename Visit>
std::optional<Failure> forEachDestination(const CommandLine& line, const HomeStation& home,
                                          const ForecastParameters& parameters, Visit visit) {
    PathListWalk walk;
    const std::string problem = walk.open(line.pathListFile);
    if (!problem.empty()) {
        return Failure{1, "zorcast: cannot read the path list " + line.pathListFile + " in " + currentFolder() +
                              " (" + problem + ")."};
    }
    Forecast forecast;
    for (;;) {
        const int before = walk.destinationsForecast();
        const PathListWalk::Step step = walk.next(home, parameters, forecast);
        if (step == PathListWalk::Step::EndOfList) return std::nullopt;
        if (step == PathListWalk::Step::Cut) {
            return Failure{1, "zorcast: the path list " + line.pathListFile + " stops short: " + walk.problem() +
                                  "; " + std::to_string(before) + " destinations were forecast before it."};
        }
        if (std::optional<Failure> failure = visit(forecast, before == 0)) return failure;
    }
}

std::optional<Failure> runSummary(const CommandLine& line, const HomeStation& home,
                                  const ForecastParameters& parameters, BatchOutput& output) {
    std::vector<SummaryLine> lines;
    std::optional<Failure> failure = forEachDestination(line, home, parameters, [&](const Forecast& f, bool) {
        lines.push_back(summaryLineFor(f));
        return std::optional<Failure>();
    });
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SummaryLine& a, const SummaryLine& b) { return a.qualityPercent > b.qualityPercent; });
    std::string text;
    for (const SummaryLine& summary : lines) text += summary.text + "\n";
    if (!output.write(text)) return outputFailure(line);
    return failure;
}

std::optional<Failure> runSvg(const CommandLine& line, const HomeStation& home, const ForecastParameters& parameters,
                              BatchOutput& output) {
    int charts = 0;
    if (std::optional<Failure> failure = forEachDestination(line, home, parameters, [&](const Forecast&, bool) {
            ++charts;
            return std::optional<Failure>();
        })) {
        return failure;
    }
    std::string svg = svgDocumentStart(charts);
    int index = 0;
    forEachDestination(line, home, parameters, [&](const Forecast& f, bool) {
        svg += svgChart(f, svgChartHeight * index++);
        return std::optional<Failure>();
    });
    if (!output.write(svg + svgDocumentEnd())) return outputFailure(line);
    return std::nullopt;
}

}  // namespace

std::optional<Failure> runReport(const CommandLine& line, const HomeStation& home,
                                 const ForecastParameters& parameters, BatchOutput& output) {
    const OutputFormat format = line.format;
    if (format == OutputFormat::Summary) return runSummary(line, home, parameters, output);
    if (format == OutputFormat::Svg) return runSvg(line, home, parameters, output);
    if (format == OutputFormat::Bands) {
        const std::unique_ptr<Console> console = output.console();
        return forEachDestination(line, home, parameters, [&](const Forecast& f, bool first) {
            if (!first) console->endLine();
            showBandChart(*console, f);
            return std::optional<Failure>();
        });
    }
    if (format == OutputFormat::Json && !output.write(jsonDocumentStart(parameters))) return outputFailure(line);
    std::optional<Failure> failure =
        forEachDestination(line, home, parameters, [&](const Forecast& f, bool first) -> std::optional<Failure> {
            if (!output.write(formattedForecast(format, f, first))) return outputFailure(line);
            return std::nullopt;
        });
    if (format == OutputFormat::Json && !output.write(jsonDocumentEnd())) return outputFailure(line);
    return failure;
}

}  // namespace zorcast
