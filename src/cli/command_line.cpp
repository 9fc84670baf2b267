#include "cli/command_line.h"

#include "text/forecast_date.h"
#include "text/number_text.h"
#include "text/printable_text.h"

#include <limits>

namespace zorcast {
namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();

struct NumberOption {
    const char* name;
    float low;
    float high;
    const char* range;
    std::optional<float> CommandLine::*field;
};

constexpr NumberOption numberOptions[] = {
    {"--flux", 65, 435, "from 65 to 435", &CommandLine::solarFlux},
    {"--a-index", -unbounded, unbounded, "of any size", &CommandLine::aIndex},
    {"--k-index", 0, 9, "from 0 to 9", &CommandLine::kIndex},
    {"--activity", 0, 4, "from 0 (very low) to 4 (very high)", &CommandLine::solarActivity},
    {"--field", 0, 5, "from 0 (severe storm) to 5 (quiet)", &CommandLine::geomagneticField},
};

struct TextOption {
    const char* name;
    bool forecastOnly;
    bool reportOnly;
    std::optional<std::string> CommandLine::*field;
};

constexpr TextOption textOptions[] = {
    {"--from", true, false, &CommandLine::from},
    {"--to", true, false, &CommandLine::to},               {"--from-name", true, false, &CommandLine::fromName},
    {"--to-name", true, false, &CommandLine::toName},      {"--output", false, false, &CommandLine::outputFile},
    {"--bulletin", false, false, &CommandLine::bulletinFile},
};

std::optional<OutputFormat> formatNamed(const std::string& name) {
    if (name == "report") return OutputFormat::Report;
    if (name == "csv") return OutputFormat::Csv;
    if (name == "json") return OutputFormat::Json;
    if (name == "bands") return OutputFormat::Bands;
    if (name == "svg") return OutputFormat::Svg;
    if (name == "summary") return OutputFormat::Summary;
    return std::nullopt;
}

std::string usage(const std::string& sentence) { return "zorcast: " + sentence + "; see zorcast --help."; }

}  // namespace

CommandLineParse parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineParse parse;
    CommandLine& line = parse.commandLine;
    if (arguments.empty()) return parse;
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h" || first == "help") return parse;
    if (first == "--version") {
        line.command = Command::Version;
        if (arguments.size() > 1) parse.usageError = usage("--version takes nothing after it");
        return parse;
    }
    if (first == "forecast") {
        line.command = Command::Forecast;
    } else if (first == "report") {
        line.command = Command::Report;
    } else {
        parse.usageError = usage(quotedExcerpt(first) + " is no command; the commands are forecast and report");
        return parse;
    }

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        if (const std::size_t equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (name == "--help" || name == "-h") {
            line.command = Command::Help;
            return parse;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                parse.usageError = usage(name.starts_with("--") ? excerpt(name) + " needs a value"
                                                                : quotedExcerpt(name) + " is no option");
                return parse;
            }
            value = arguments[++i];
        }
        bool known = false;
        for (const NumberOption& option : numberOptions) {
            if (name != option.name) continue;
            known = true;
            const std::optional<float> number = parseNumber(*value);
            if (!number || *number < option.low || *number > option.high) {
                parse.usageError =
                    usage(std::string(option.name) + " must be a number " + option.range + ", not " +
                          quotedExcerpt(*value));
                return parse;
            }
            line.*option.field = number;
        }
        for (const TextOption& option : textOptions) {
            if (name != option.name) continue;
            known = true;
            if (option.forecastOnly && line.command != Command::Forecast) {
                parse.usageError = usage(name + " goes with the forecast command only");
                return parse;
            }
            line.*option.field = *value;
        }
        if (name == "--date") {
            known = true;
            // An empty date is today's, as an empty answer is in the dialogue.
            if (value->empty()) {
                line.date.reset();
            } else if (std::optional<std::string> date = calendarDateText(*value)) {
                line.date = *date;
            } else {
                parse.usageError = usage("--date must be a date of the calendar as MM/DD/YY, not " +
                                         quotedExcerpt(*value));
                return parse;
            }
        } else if (name == "--qth") {
            known = true;
            line.homeStationFile = *value;
        } else if (name == "--paths") {
            known = true;
            if (line.command != Command::Report) {
                parse.usageError = usage("--paths goes with the report command only");
                return parse;
            }
            line.pathListFile = *value;
        } else if (name == "--format") {
            known = true;
            const std::optional<OutputFormat> format = formatNamed(*value);
            if (!format || (*format == OutputFormat::Summary && line.command != Command::Report)) {
                parse.usageError = usage("--format must be report, csv, json, bands or svg" +
                                         std::string(line.command == Command::Report ? " or summary" : "") +
                                         ", not " + quotedExcerpt(*value));
                return parse;
            }
            line.format = *format;
        }
        if (!known) {
            parse.usageError = usage(quotedExcerpt(name) + " is no option of the " + first + " command");
            return parse;
        }
    }
    if (line.command == Command::Forecast && !line.to) parse.usageError = usage("forecast needs --to LAT,LON or a locator");
    return parse;
}

}  // namespace zorcast
