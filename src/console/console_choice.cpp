#include "console/console_choice.h"

#include "console/plain_console.h"
#include "console/terminal_console.h"

#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace zorcast {

std::unique_ptr<Console> makeConsole(int inputFd, int outputFd) {
    const char* term = std::getenv("TERM");
    const std::string_view termName = term != nullptr ? term : "";
    const bool inputIsTerminal = ::isatty(inputFd) == 1;
    const bool outputIsTerminal = ::isatty(outputFd) == 1;
    if (inputIsTerminal && outputIsTerminal && !termName.empty() && termName != "dumb") {
        TerminalConsole::Options options;
        const char* noColour = std::getenv("NO_COLOR");
        options.colour = noColour == nullptr || *noColour == '\0';
        options.linuxConsoleTone = termName == "linux" || termName.starts_with("linux-");
        return std::make_unique<TerminalConsole>(inputFd, outputFd, options);
    }
    return std::make_unique<PlainConsole>(inputFd, outputFd, !inputIsTerminal, outputIsTerminal);
}

}  // namespace zorcast
