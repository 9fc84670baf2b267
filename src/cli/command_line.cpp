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

// The commands an option goes with.
constexpr unsigned forecastCommand = 1;
constexpr unsigned reportCommand = 2;
constexpr unsigned mapCommand = 4;
constexpr unsigned outlookCommand = 8;
constexpr unsigned everyCommand = forecastCommand | reportCommand | mapCommand | outlookCommand;

unsigned commandBit(Command command) {
    switch (command) {
    case Command::Forecast: return forecastCommand;
    case Command::Report: return reportCommand;
    case Command::Map: return mapCommand;
    case Command::Outlook: return outlookCommand;
    default: return 0;
    }
}

struct TextOption {
    const char* name;
    unsigned commands;
    const char* goesWith;
    std::optional<std::string> CommandLine::*field;
};

constexpr TextOption textOptions[] = {
    {"--from", forecastCommand | mapCommand | outlookCommand, "the forecast, map and outlook commands",
     &CommandLine::from},
    {"--from-name", forecastCommand | mapCommand | outlookCommand, "the forecast, map and outlook commands",
     &CommandLine::fromName},
    {"--to", forecastCommand | outlookCommand, "the forecast and outlook commands", &CommandLine::to},
    {"--to-name", forecastCommand | outlookCommand, "the forecast and outlook commands", &CommandLine::toName},
    {"--outlook", outlookCommand, "the outlook command", &CommandLine::outlookFile},
    {"--output", everyCommand, "", &CommandLine::outputFile},
    {"--bulletin", everyCommand, "", &CommandLine::bulletinFile},
    {"--cty", forecastCommand | mapCommand | outlookCommand, "the forecast, map and outlook commands",
     &CommandLine::ctyFile},
};

std::optional<MapFormat> mapFormatNamed(const std::string& name) {
    if (name == "terminal") return MapFormat::Terminal;
    if (name == "svg") return MapFormat::Svg;
    if (name == "png") return MapFormat::Png;
    if (name == "csv") return MapFormat::Csv;
    if (name == "json") return MapFormat::Json;
    return std::nullopt;
}

// A whole number from low to high, and nothing else.
std::optional<int> wholeNumber(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const int value = std::stoi(text);
    if (value < low || value > high) return std::nullopt;
    return value;
}

// The options of zorcast map; an empty text when the option was taken, else the usage error.
std::string takeMapOption(const std::string& name, const std::string& value, MapOptions& map, bool& known) {
    known = true;
    if (name == "--hour") {
        const std::optional<int> hour = wholeNumber(value, 0, 23);
        if (!hour) return "--hour must be a UTC hour from 0 to 23, not " + quotedExcerpt(value);
        map.hour = hour;
    } else if (name == "--hours") {
        if (value != "all") return "--hours takes all (the 24 hours), not " + quotedExcerpt(value);
        map.allHours = true;
    } else if (name == "--show") {
        if (value == "fot") {
            map.show.quantity = MapQuantity::Fot;
        } else if (value == "muf") {
            map.show.quantity = MapQuantity::Muf;
        } else if (value == "quality") {
            map.show.quantity = MapQuantity::Quality;
        } else if (value == "band") {
            map.show.quantity = MapQuantity::Band;
        } else {
            return "--show must be fot, muf, quality or band, not " + quotedExcerpt(value);
        }
    } else if (name == "--band") {
        const std::optional<MapShow> band = bandShow(value);
        if (!band) return "--band must be one of 160m, 80m, 60m, 40m, 30m, 20m, 17m, 15m, 12m, 10m, 6m, not " +
                          quotedExcerpt(value);
        map.show.bandMHz = band->bandMHz;
        map.show.bandName = band->bandName;
    } else if (name == "--step") {
        const std::optional<float> step = parseNumber(value);
        if (!step || *step < 0.5f || *step > 10) {
            return "--step must be a grid spacing in degrees from 0.5 to 10, not " + quotedExcerpt(value);
        }
        map.stepDeg = *step;
    } else if (name == "--projection") {
        if (value == "azimuthal") {
            map.projection = Projection::Azimuthal;
        } else if (value == "equirectangular") {
            map.projection = Projection::Equirectangular;
        } else {
            return "--projection must be azimuthal or equirectangular, not " + quotedExcerpt(value);
        }
    } else if (name == "--threads") {
        const std::optional<int> threads = wholeNumber(value, 1, 1024);
        if (!threads) return "--threads must be a number of threads from 1 to 1024, not " + quotedExcerpt(value);
        map.threads = threads;
    } else if (name == "--format") {
        const std::optional<MapFormat> format = mapFormatNamed(value);
        if (!format) return "--format must be terminal, svg, png, csv or json, not " + quotedExcerpt(value);
        map.format = format;
    } else {
        known = false;
    }
    return {};
}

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

OptionWord splitOption(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::string missingValueText(const std::string& name) {
    return name.starts_with("--") ? excerpt(name) + " needs a value" : quotedExcerpt(name) + " is no option";
}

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
    } else if (first == "map") {
        line.command = Command::Map;
    } else if (first == "outlook") {
        line.command = Command::Outlook;
    } else {
        parse.usageError =
            usage(quotedExcerpt(first) + " is no command; the commands are forecast, report, map, outlook and serve");
        return parse;
    }

    for (std::size_t i = 1; i < arguments.size(); ++i) {
        auto [name, value] = splitOption(arguments[i]);
        if (name == "--help" || name == "-h") {
            line.command = Command::Help;
            return parse;
        }
        if (name == "--long-path") {
            if (value) {
                parse.usageError = usage("--long-path takes no value");
                return parse;
            }
            line.longPath = true;
            continue;
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                parse.usageError = usage(missingValueText(name));
                return parse;
            }
            value = arguments[++i];
        }
        bool known = false;
        if (line.command == Command::Outlook && (name == "--format" || name == "--band")) {
            if (name == "--band") {
                const std::optional<MapShow> band = bandShow(*value);
                if (!band) {
                    parse.usageError = usage("--band must be one of 160m, 80m, 60m, 40m, 30m, 20m, 17m, 15m, 12m, "
                                             "10m, 6m, not " + quotedExcerpt(*value));
                    return parse;
                }
                line.map.show = *band;
            } else if (*value == "text" || *value == "csv" || *value == "json" || *value == "svg") {
                line.outlookFormat = *value == "text"  ? OutlookFormat::Text
                                     : *value == "csv" ? OutlookFormat::Csv
                                     : *value == "json" ? OutlookFormat::Json
                                                        : OutlookFormat::Svg;
            } else {
                parse.usageError = usage("--format must be text, csv, json or svg, not " + quotedExcerpt(*value));
                return parse;
            }
            continue;
        }
        if (line.command == Command::Map) {
            const std::string problem = takeMapOption(name, *value, line.map, known);
            if (!problem.empty()) {
                parse.usageError = usage(problem);
                return parse;
            }
            if (known) continue;
        }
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
            if ((option.commands & commandBit(line.command)) == 0) {
                parse.usageError = usage(name + " goes with " + option.goesWith + " only");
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
    if (line.command == Command::Map) {
        if (line.map.allHours && line.map.hour) parse.usageError = usage("--hour and --hours all do not go together");
        if (line.map.show.quantity == MapQuantity::Band && line.map.show.bandName.empty()) {
            parse.usageError = usage("--show band needs --band, one of 160m, 80m, 60m, 40m, 30m, 20m, 17m, 15m, "
                                     "12m, 10m, 6m");
        }
        if (line.map.show.quantity != MapQuantity::Band && !line.map.show.bandName.empty()) {
            parse.usageError = usage("--band goes with --show band only");
        }
    }
    return parse;
}

}  // namespace zorcast
