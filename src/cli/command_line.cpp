#include "cli/command_line.h"

#include "app/option_table.h"
#include "text/printable_text.h"

#include <set>

namespace zorcast {
namespace {

std::optional<Command> commandNamed(std::string_view name) {
    for (const Command command : allCommands) {
        if (name == commandName(command)) return command;
    }
    return std::nullopt;
}

}  // namespace

OptionWord splitOption(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (!argument.starts_with("--") || equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

CommandLineParse parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineParse parse;
    Request& line = parse.commandLine;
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
    parse.failure = checkRequest(line);
    return parse;
}

}  // namespace zorcast
