#include "cli/batch_forecast.h"

#include "cli/day_figures.h"
#include "cli/formatted_forecast.h"
#include "cli/kept_products_use.h"
#include "cli/notes.h"
#include "cli/place_option.h"
#include "dialogue/forecast_screen.h"
#include "report/band_chart.h"
#include "console/text_console.h"
#include "report/json_report.h"
#include "report/range_table.h"
#include "report/svg_chart.h"

namespace zorcast {

std::optional<Failure> forecastOfPath(const CommandLine& line, const HomeStation& home,
                                      const ForecastParameters& parameters, Forecast& forecast) {
    PathEnds ends;
    CtyLookup cty(line);
    if (std::optional<Failure> failure = readToEnd(line, cty, ends.to)) return failure;
    if (std::optional<Failure> failure = readFromEnd(line, home, cty, ends.from)) return failure;
    forecast = computeForecast(parameters, ends, home.timeZoneOffset, line.longPath ? PathKind::Long : PathKind::Short);
    return std::nullopt;
}

std::optional<Failure> forecastOfCommandLine(const CommandLine& given, Forecast& forecast) {
    CommandLine line = given;
    if (std::optional<Failure> failure = takeKeptProducts(line)) return failure;
    HomeStation home;
    if (std::optional<Failure> failure = readHomeForRun(line, !line.from, home)) return failure;
    ForecastParameters parameters;
    if (std::optional<Failure> failure = fillParameters(line, home, parameters)) return failure;
    return forecastOfPath(line, home, parameters, forecast);
}

std::optional<Failure> runForecast(const CommandLine& line, const HomeStation& home,
                                   const ForecastParameters& parameters, BatchOutput& output) {
    Forecast forecast;
    if (std::optional<Failure> failure = forecastOfPath(line, home, parameters, forecast)) return failure;
    if (line.rangeFluxes) {
        // The month's low, predicted and high flux, the same path and day.
        std::array<Forecast, 3> range;
        for (std::size_t i = 0; i < range.size(); ++i) {
            ForecastParameters atFlux = parameters;
            atFlux.solarFlux = (*line.rangeFluxes)[i];
            range[i] = computeForecast(atFlux, forecast.ends, home.timeZoneOffset, forecast.kind);
        }
        if (!output.write(rangeTableText(range))) return output.refusal();
        return std::nullopt;
    }
    // On a terminal, without --format, the forecast is the dialogue's screen of it, in colour where it may be.
    if (!line.formatGiven && line.format == OutputFormat::Report && output.terminal()) {
        TextConsole screen(output.colours());
        showPathSummary(screen, forecast);
        showFrequencyTable(screen, forecast);
        screen.endLine();
        if (!output.write(screen.take())) return output.refusal();
        return std::nullopt;
    }
    bool written = true;
    switch (line.format) {
    case OutputFormat::Bands:
        written = output.write(bandChartText(forecast, output.colours()));
        break;
    case OutputFormat::Svg: written = output.write(svgDocumentStart(1) + svgChart(forecast, 0) + svgDocumentEnd()); break;
    case OutputFormat::Json:
        written = output.write(jsonDocumentStart(parameters, notesSaid()) + jsonDestination(forecast, true, line.briefJson ? JsonBands::LeftOut : JsonBands::Given) + jsonDocumentEnd());
        break;
    default: written = output.write(formattedForecast(line.format, forecast, !output.continuesText())); break;
    }
    if (!written) return output.refusal();
    return std::nullopt;
}

}  // namespace zorcast
