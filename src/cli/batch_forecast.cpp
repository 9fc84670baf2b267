#include "cli/batch_forecast.h"

#include "cli/formatted_forecast.h"
#include "cli/place_option.h"
#include "report/band_chart.h"
#include "report/json_report.h"
#include "report/svg_chart.h"

namespace zorcast {

std::optional<Failure> runForecast(const CommandLine& line, const HomeStation& home,
                                   const ForecastParameters& parameters, BatchOutput& output) {
    PathEnds ends;
    CtyLookup cty(line);
    PlaceOption to;
    if (std::optional<Failure> failure = readPlaceOption("--to", "JO01", *line.to, cty, to)) return failure;
    ends.to = PathEnd{line.toName.value_or(to.entityName.value_or(*line.to)), to.point.latitude, to.point.longitude};
    if (line.from) {
        PlaceOption from;
        if (std::optional<Failure> failure = readPlaceOption("--from", "FN31pr", *line.from, cty, from)) return failure;
        ends.from = PathEnd{line.fromName.value_or(from.entityName.value_or(*line.from)), from.point.latitude,
                            from.point.longitude};
    } else {
        ends.from = PathEnd{line.fromName.value_or(home.name), home.latitude, home.longitude};
    }
    const Forecast forecast = computeForecast(parameters, ends, home.timeZoneOffset, line.longPath ? PathKind::Long : PathKind::Short);
    bool written = true;
    switch (line.format) {
    case OutputFormat::Bands:
        showBandChart(output.console(), forecast);
        written = output.flushConsole();
        break;
    case OutputFormat::Svg: written = output.write(svgDocumentStart(1) + svgChart(forecast, 0) + svgDocumentEnd()); break;
    case OutputFormat::Json:
        written = output.write(jsonDocumentStart(parameters) + jsonDestination(forecast, true) + jsonDocumentEnd());
        break;
    default: written = output.write(formattedForecast(line.format, forecast, true)); break;
    }
    if (!written) return outputFailure(output);
    return std::nullopt;
}

}  // namespace zorcast
