#include "console/console_choice.h"

#include "console/plain_console.h"
#include "console/terminal_console.h"

#include <cstdlib>
#include <string_view>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zorcast {
namespace {

bool noColourAsked() {
    const char* noColour = std::getenv("NO_COLOR");
    return noColour != nullptr && *noColour != '\0';
}

}  // namespace

bool colourTerminal(int outputFd) {
    const char* term = std::getenv("TERM");
    const std::string_view termName = term != nullptr ? term : "";
    return ::isatty(outputFd) == 1 && !termName.empty() && termName != "dumb" && !noColourAsked();
}

std::optional<TerminalSize> terminalSize(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return std::nullopt;
    return TerminalSize{size.ws_col, size.ws_row};
}

std::unique_ptr<Console> makeConsole(int inputFd, int outputFd) {
    const char* term = std::getenv("TERM");
    const std::string_view termName = term != nullptr ? term : "";
    const bool inputIsTerminal = ::isatty(inputFd) == 1;
    const bool outputIsTerminal = ::isatty(outputFd) == 1;
    if (inputIsTerminal && outputIsTerminal && !termName.empty() && termName != "dumb") {
        TerminalConsole::Options options;
        options.colour = !noColourAsked();
        options.linuxConsoleTone = termName == "linux" || termName.starts_with("linux-");
        return std::make_unique<TerminalConsole>(inputFd, outputFd, options);
    }
    return std::make_unique<PlainConsole>(inputFd, outputFd, !inputIsTerminal, outputIsTerminal);
}

}  // namespace zorcast
