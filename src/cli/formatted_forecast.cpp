#include "cli/formatted_forecast.h"

#include "report/csv_report.h"
#include "report/device_report.h"
#include "report/json_report.h"

namespace zorcast {

std::string formattedForecast(OutputFormat format, const Forecast& forecast, bool first) {
    switch (format) {
    case OutputFormat::Report: return deviceReportText(forecast);
    case OutputFormat::Csv: return (first ? csvHeader() : std::string()) + csvRows(forecast);
    case OutputFormat::Json: return jsonDestination(forecast, first);
    default: return {};
    }
}

Failure outputFailure(const CommandLine& line) {
    return Failure{1, "zorcast: the output " + (line.outputFile ? *line.outputFile : std::string("channel")) +
                          " did not take the report; check it and run again."};
}

}  // namespace zorcast
