#include "serve/web_arguments.h"

#include "text/number_text.h"
#include "text/printable_text.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace zorcast {
namespace {

constexpr std::string_view dayFigures[] = {"flux", "a-index", "k-index", "activity", "field", "date", "long-path"};
constexpr std::string_view pathEnds[] = {"from", "from-name", "to", "to-name"};
constexpr std::string_view mapChoices[] = {"from", "from-name", "hour", "hours", "show", "band", "step", "projection"};

const char* commandName(WebCommand command) {
    switch (command) {
    case WebCommand::Forecast: return "forecast";
    case WebCommand::Report: return "report";
    case WebCommand::Map: return "map";
    case WebCommand::Outlook: return "outlook";
    }
    return "";
}

bool takes(WebCommand command, std::string_view name) {
    const auto in = [&](const auto& names) { return std::find(std::begin(names), std::end(names), name) != std::end(names); };
    switch (command) {
    case WebCommand::Forecast: return in(dayFigures) || in(pathEnds);
    case WebCommand::Report: return in(dayFigures);
    case WebCommand::Map: return in(dayFigures) || in(mapChoices);
    // The outlook gives each day's figures but the activity.
    case WebCommand::Outlook: return in(pathEnds) || name == "activity" || name == "long-path" || name == "band";
    }
    return false;
}

constexpr double smallestWebStepDeg = 1;
constexpr double smallestAllHoursStepDeg = 2;

}  // namespace

std::vector<std::string> apiFormats(WebCommand command) {
    switch (command) {
    case WebCommand::Forecast: return {"json", "csv"};
    case WebCommand::Report: return {"json", "csv", "summary"};
    case WebCommand::Map: return {"json", "csv", "svg"};
    case WebCommand::Outlook: return {"json", "csv", "svg", "text"};
    }
    return {};
}

WebArguments webArguments(WebCommand command, const QueryParameters& query, const ServeOptions& server,
                          const std::string& format, BlankValues blanks) {
    WebArguments web;
    const auto refuse = [&](const std::string& parameter, const std::string& sentence) {
        web.arguments.clear();
        web.parameter = parameter;
        web.problem = sentence;
        return web;
    };
    web.arguments.push_back(commandName(command));
    std::set<std::string> seen;
    for (const auto& [name, value] : query) {
        if (!takes(command, name)) {
            return refuse(name, quotedExcerpt(name) + " is no parameter of the " + commandName(command));
        }
        if (!seen.insert(name).second) return refuse(name, excerpt(name) + " is given more than once");
        if (value.empty() && blanks == BlankValues::LeftOut) continue;
        if (name == "long-path") {
            if (value == "on" || value == "1" || value == "true" || value.empty()) {
                web.arguments.push_back("--long-path");
            } else if (value != "off" && value != "0" && value != "false") {
                return refuse(name, "long-path must be on or off, not " + quotedExcerpt(value));
            }
            continue;
        }
        if (name == "step") {
            const std::optional<float> step = parseNumber(value);
            if (step && *step < smallestWebStepDeg) {
                return refuse(name, "step must be a grid spacing in degrees from 1 to 10 here, not " +
                                        quotedExcerpt(value));
            }
        }
        // One argument: a value that begins with dashes stays a value.
        web.arguments.push_back("--" + name + "=" + value);
    }
    // A map of every hour on the finest grid would be some 160 MB of json:
    // the web draws all 24 hours on a grid of 2 degrees or more.
    if (command == WebCommand::Map && seen.contains("hours")) {
        for (const auto& [name, value] : query) {
            const std::optional<float> step = name == "step" ? parseNumber(value) : std::nullopt;
            if (step && *step < smallestAllHoursStepDeg) {
                return refuse(name, "hours=all takes a step of at least 2 degrees here, not " + quotedExcerpt(value));
            }
        }
    }
    web.arguments.push_back("--qth=" + server.homeStationFile);
    if (command == WebCommand::Report) web.arguments.push_back("--paths=" + server.pathListFile);
    if (command != WebCommand::Report && server.ctyFile) web.arguments.push_back("--cty=" + *server.ctyFile);
    if (server.bulletinFile && command != WebCommand::Outlook) web.arguments.push_back("--bulletin=" + *server.bulletinFile);
    if (command == WebCommand::Outlook && server.outlookFile) web.arguments.push_back("--outlook=" + *server.outlookFile);
    // The map is drawn on one thread: the server answers many requests at once.
    if (command == WebCommand::Map) web.arguments.push_back("--threads=1");
    web.arguments.push_back("--format=" + format);
    return web;
}

QueryParameters givenParameters(WebCommand command, const QueryParameters& query) {
    QueryParameters given;
    for (const auto& [name, value] : query) {
        if (takes(command, name) && !value.empty()) given.emplace_back(name, value);
    }
    return given;
}

WebProblem webProblem(WebCommand command, std::string_view message) {
    WebProblem problem;
    std::string_view sentence = message;
    if (sentence.starts_with("zorcast: ")) sentence.remove_prefix(9);
    while (!sentence.empty() && (sentence.back() == '\n' || sentence.back() == '.')) sentence.remove_suffix(1);
    if (const std::size_t help = sentence.find("; see zorcast"); help != std::string_view::npos) {
        sentence = sentence.substr(0, help);
    }
    problem.sentence = std::string(sentence) + ".";
    for (std::size_t at = sentence.find("--"); at != std::string_view::npos; at = sentence.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < sentence.size() && (std::islower(static_cast<unsigned char>(sentence[end])) || sentence[end] == '-')) {
            ++end;
        }
        const std::string name(sentence.substr(at + 2, end - at - 2));
        if (takes(command, name)) {
            problem.parameter = name;
            break;
        }
    }
    return problem;
}

}  // namespace zorcast
