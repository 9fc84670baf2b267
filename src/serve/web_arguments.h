#pragma once

#include "serve/serve_options.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorcast {

// The commands a request can run; each takes the command line's options,
// without their dashes, as query parameters.
enum class WebCommand { Forecast, Report, Map, Outlook };

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// How blank parameters are taken: the form sends every field, and a field
// left empty means "not given"; the API checks a blank value as the command
// line checks an empty option.
enum class BlankValues { LeftOut, Checked };

// The command line that a request stands for, or why it stands for none.
struct WebArguments {
    std::vector<std::string> arguments;  // as after the program's name
    std::string problem;                 // one sentence; empty when the request is good
    std::string parameter;               // the parameter the problem is about
};

// The request's parameters as the command's options, followed by the
// server's own files (never a file named by the request) and the format.
// A parameter the command does not take, one given twice, and a map step
// under one degree are refused here; every value is checked by the command
// line's own reading of it.
WebArguments webArguments(WebCommand command, const QueryParameters& query, const ServeOptions& server,
                          const std::string& format, BlankValues blanks);

// The formats the API gives for the command, the first the default.
std::vector<std::string> apiFormats(WebCommand command);

// The query parameters of a request that the command takes and that are not
// blank, in the order given: what links to the same forecast carry.
QueryParameters givenParameters(WebCommand command, const QueryParameters& query);

// A command-line failure's sentence as the web tells it (without "zorcast: "
// and the pointer to --help), and the parameter that it names first.
struct WebProblem {
    std::string sentence;
    std::string parameter;
};
WebProblem webProblem(WebCommand command, std::string_view commandLineMessage);

}  // namespace zorcast
