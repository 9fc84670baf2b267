#pragma once

#include "app/failure.h"
#include "app/request.h"

#include <optional>
#include <string>
#include <vector>

namespace zorcast {

struct CommandLineParse {
    Request commandLine;
    std::optional<Failure> failure;  // a usage error; none when the line is good
};

// The arguments after the program name. Every option is read by its row of
// the option table; an option the command does not take, or one given twice,
// is refused; then the options the command cannot do without are checked,
// all before any file is opened.
CommandLineParse parseCommandLine(const std::vector<std::string>& arguments);

// An argument "--name=value" split at its first "="; any other argument is a name alone.
struct OptionWord {
    std::string name;
    std::optional<std::string> value;
};
OptionWord splitOption(const std::string& argument);

}  // namespace zorcast
