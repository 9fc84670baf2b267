#include "cli/batch_report.h"

#include "cli/formatted_forecast.h"
#include "cli/notes.h"
#include "io/data_file.h"
#include "io/spool_file.h"
#include "report/band_chart.h"
#include "report/json_report.h"
#include "report/path_list_blocks.h"
#include "report/path_list_walk.h"
#include "report/summary_line.h"
#include "report/svg_chart.h"
#include "text/printable_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace zorcast {
namespace {

// How much of a spooled output goes out in one write.
constexpr std::size_t copyChunkBytes = 1024 * 1024;

// Walks the path list once, its destinations worded on the CPUs the
// process may use and taken a block at a time in list order. A terminating
// signal stops the walk between two blocks.
template <typename Take>
std::optional<Failure> forEachBlock(const CommandLine& line, const HomeStation& home,
                                    const ForecastParameters& parameters, const WordDestination& word, Take take) {
    const std::string name = printableText(line.pathListFile);
    PathListWalk walk;
    const std::string problem = walk.open(line.pathListFile);
    if (!problem.empty()) {
        return fileFailure("cannot read the path list " + name + " in " + printableText(currentFolder()) +
                              " (" + problem + ")");
    }
    std::optional<Failure> taken;
    const BlockWalkEnd end = wordPathListInBlocks(
        walk, home, parameters, line.longPath ? PathKind::Long : PathKind::Short, word,
        [&](std::span<WordedDestination> block) {
            taken = take(block);
            return !taken;
        },
        line.reportThreads.value_or(0));
    if (taken) return taken;
    if (std::optional<Failure> stopped = signalFailure()) return stopped;
    if (end.how == BlockWalkEnd::How::Cut) {
        const int before = end.destinationsBefore;
        return fileFailure("the path list " + name + " stops short: " + end.problem + "; " + std::to_string(before) +
                           (before == 1 ? " destination was" : " destinations were") + " forecast before it");
    }
    return std::nullopt;
}

// A block's texts, written at once: whole reports, in list order. The
// room for them is the caller's, kept from block to block.
std::optional<Failure> writeBlock(std::span<WordedDestination> block, std::string& room, BatchOutput& output) {
    room.clear();
    for (const WordedDestination& worded : block) room += worded.text;
    if (!output.write(room)) return output.refusal();
    return std::nullopt;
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
std::optional<Failure> runSummary(const CommandLine& line, const HomeStation& home,
                                  const ForecastParameters& parameters, BatchOutput& output) {
    SpoolFile spool;
    if (!spool.ready()) return spoolFailure(spool);
    std::vector<SpooledLine> lines;
    const WordDestination word = [](const Forecast& f, int) {
        SummaryLine summary = summaryLineFor(f);
        return WordedDestination{std::move(summary.text) + "\n", summary.qualityPercent};
    };
    std::optional<Failure> failure = forEachBlock(line, home, parameters, word, [&](std::span<WordedDestination> block) {
        for (const WordedDestination& worded : block) {
            lines.push_back({worded.rank, static_cast<std::uint32_t>(worded.text.size()), spool.append(worded.text)});
            if (!spool.ready()) return std::optional<Failure>(spoolFailure(spool));
        }
        return std::optional<Failure>();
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

std::optional<Failure> runSvg(const CommandLine& line, const HomeStation& home, const ForecastParameters& parameters,
                              BatchOutput& output) {
    std::vector<std::string> charts;  // each made in its own room: none is copied on the way out
    const WordDestination word = [](const Forecast& f, int index) {
        // A destination past the most is refused below, and not drawn.
        return WordedDestination{index < mostSvgCharts ? svgChart(f, svgChartHeight * index) : std::string()};
    };
    if (std::optional<Failure> failure = forEachBlock(line, home, parameters, word, [&](std::span<WordedDestination> block) {
            for (WordedDestination& worded : block) {
                if (charts.size() == mostSvgCharts) {
                    return std::optional<Failure>(fileFailure(
                        "the svg report draws at most " + std::to_string(mostSvgCharts) + " charts and the path list " +
                        printableText(line.pathListFile) + " has more destinations; give --format json or csv, or a "
                        "shorter list with --paths FILE"));
                }
                charts.push_back(std::move(worded.text));
            }
            return std::optional<Failure>();
        })) {
        return failure;
    }
    const int count = static_cast<int>(charts.size());
    if (!output.write(svgDocumentStart(count))) return output.refusal();
    for (const std::string& chart : charts) {
        if (!output.write(chart)) return output.refusal();
    }
    if (!output.write(svgDocumentEnd())) return output.refusal();
    return std::nullopt;
}

std::optional<Failure> runBands(const CommandLine& line, const HomeStation& home,
                                const ForecastParameters& parameters, BatchOutput& output) {
    const bool colours = output.colours();
    std::string room;
    const WordDestination word = [colours](const Forecast& f, int index) {
        return WordedDestination{(index == 0 ? "" : "\n") + bandChartText(f, colours)};
    };
    // Each block of charts goes out whole before the next; a refusal ends the run there.
    return forEachBlock(line, home, parameters, word,
                        [&](std::span<WordedDestination> block) { return writeBlock(block, room, output); });
}

}  // namespace

std::optional<Failure> runReport(const CommandLine& line, const HomeStation& home,
                                 const ForecastParameters& parameters, BatchOutput& output) {
    const OutputFormat format = line.format;
    if (format == OutputFormat::Summary) return runSummary(line, home, parameters, output);
    if (format == OutputFormat::Svg) return runSvg(line, home, parameters, output);
    if (format == OutputFormat::Bands) return runBands(line, home, parameters, output);
    if (format == OutputFormat::Json && !output.write(jsonDocumentStart(parameters, notesSaid()))) return output.refusal();
    const bool continues = output.continuesText();
    std::string room;
    const bool brief = line.briefJson;
    const WordDestination word = [format, continues, brief](const Forecast& f, int index) {
        return WordedDestination{formattedForecast(format, f, index == 0 && !continues, brief)};
    };
    std::optional<Failure> failure = forEachBlock(line, home, parameters, word,
                                                  [&](std::span<WordedDestination> block) { return writeBlock(block, room, output); });
    // A json document stopped by a signal is closed after the destinations
    // written, so that what went out still parses.
    if (format == OutputFormat::Json && !output.write(jsonDocumentEnd()) && !failure) return output.refusal();
    return failure;
}

}  // namespace zorcast
