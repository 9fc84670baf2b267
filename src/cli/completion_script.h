#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

// The shell's completion of zorcast's command line, made from the option
// table: its commands, each command's options, the words an option takes
// and files where an option names one. "bash" or "zsh"; none for another shell.
std::optional<std::string> completionScript(std::string_view shell);

// `zorcast --completion SHELL`: the script on the output descriptor (status
// 0), or the sentence of a shell it has none for on the error one (status 2).
int writeCompletionScript(std::string_view shell, int outputFd, int errorFd);

}  // namespace zorcast
