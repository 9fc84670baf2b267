#include "cli/command_line.h"

#include "cli/option_table.h"
#include "data/cty_file.h"
#include "data/home_station.h"
#include "data/path_list_file.h"
#include "io/data_places.h"
#include "propagation/band_opening.h"
#include "text/printable_text.h"

#include <set>
#include <unistd.h>

namespace zorcast {
namespace {

std::optional<Command> commandNamed(std::string_view name) {
    for (const Command command : allCommands) {
        if (name == commandName(command)) return command;
    }
    return std::nullopt;
}

// The checks between options, once every option is read.
std::optional<Failure> optionsTogether(const CommandLine& line) {
    if (line.command != Command::Map) return std::nullopt;
    const MapOptions& map = line.map;
    if (map.allHours && map.hour) return usageFailure("hours", "--hour and --hours all do not go together");
    if (map.show.quantity == MapQuantity::Band && map.show.bandName.empty()) {
        return usageFailure("band", "--show band needs --band, one of " + bandNames());
    }
    if (map.show.quantity != MapQuantity::Band && !map.show.bandName.empty()) {
        return usageFailure("band", "--band goes with --show band only");
    }
    return std::nullopt;
}

// The operator's own files that no option names: the current folder's,
// else the configuration folder's.
void locateOwnFiles(CommandLine& line, const std::set<std::string>& given) {
    if (!given.contains("qth")) line.homeStationFile = locateDataFile(homeStationFileName);
    if (!given.contains("paths")) line.pathListFile = locateDataFile(pathListFileName);
    if (!given.contains("cty")) {
        const std::string prefixFile = locateDataFile(ctyFileName);
        if (::access(prefixFile.c_str(), F_OK) == 0) line.ctyFile = prefixFile;
    }
}

}  // namespace

const char* commandName(Command command) {
    switch (command) {
    case Command::Forecast: return "forecast";
    case Command::Report: return "report";
    case Command::Map: return "map";
    case Command::Outlook: return "outlook";
    case Command::Serve: return "serve";
    case Command::Fetch: return "fetch";
    case Command::Station: return "station";
    case Command::Now: return "now";
    default: return "";
    }
}

OptionWord splitOption(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::optional<Failure> checkCommandLine(const CommandLine& line) {
    if (std::optional<Failure> failure = optionsTogether(line)) return failure;
    if (std::optional<Failure> missing = missingOption(line)) return missing;
    return outputNamesAnInput(line);
}

CommandLineParse parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineParse parse;
    CommandLine& line = parse.commandLine;
    const auto refuse = [&](std::string parameter, std::string sentence) {
        parse.failure = usageFailure(std::move(parameter), std::move(sentence));
        return parse;
    };
    if (arguments.empty()) return parse;
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h" || first == "help") return parse;
    if (first == "--version") {
        line.command = Command::Version;
        if (arguments.size() > 1) return refuse("", "--version takes nothing after it");
        return parse;
    }
    const std::optional<Command> command = commandNamed(first);
    if (!command) {
        return refuse("", quotedExcerpt(first) + " is no command; the commands are forecast, report, map, outlook, now, serve, fetch and station");
    }
    line.command = *command;

    std::set<std::string> given;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        auto [word, value] = splitOption(arguments[i]);
        if (word == "--help" || word == "-h") {
            line.helpOf = line.command;
            line.command = Command::Help;
            return parse;
        }
        if (!word.starts_with("--")) return refuse("", quotedExcerpt(word) + " is no option");
        const std::string name = word.substr(2);
        const OptionRow* row = optionRow(name, line.command);
        if (row == nullptr) return refuse(name, notTakenSentence(word, name, line.command));
        if (!given.insert(name).second && !row->repeatable) return refuse(name, repeatedSentence(word));
        if (row->valueName == nullptr) {
            if (value) return refuse(name, excerpt(word) + " takes no value");
            value = "";
        } else if (!value) {
            if (i + 1 >= arguments.size()) return refuse(name, excerpt(word) + " needs a value");
            value = arguments[++i];
        }
        if (std::optional<std::string> problem = row->read(*value, line)) return refuse(name, *problem);
    }
    locateOwnFiles(line, given);
    parse.failure = checkCommandLine(line);
    return parse;
}

std::optional<std::string> ownInputFileAt(const std::string& name) {
    CommandLine line;
    locateOwnFiles(line, {});
    CommandSet everyCommand = 0;
    for (const Command command : allCommands) everyCommand |= commandBit(command);
    return inputFileAt(name, line, everyCommand);
}

}  // namespace zorcast
