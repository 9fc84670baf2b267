#include "cli/command_line.h"
#include "cli/completion_script.h"
#include "cli/run_command_line.h"
#include "console/console_choice.h"
#include "dialogue/control_loop.h"
#include "io/process_resources.h"
#include "io/signal_watch.h"
#include "io/standard_descriptors.h"
#ifdef ZORCAST_HAVE_SERVE
#include "serve/web_server.h"
#endif

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>
#include <unistd.h>

int main(int argc, char** argv) {
    zorcast::reopenClosedStandardDescriptors();
    zorcast::installSignalWatch();
    if (argc == 3 && std::string_view(argv[1]) == "--completion") {
        return zorcast::writeCompletionScript(argv[2], STDOUT_FILENO, STDERR_FILENO);
    }
    if (argc > 1) {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        const zorcast::CommandLineParse parse = zorcast::parseCommandLine(arguments);
        // The server hands freed memory back at once; a report on the command line keeps it for its next blocks.
        if (!parse.failure && parse.commandLine.command == zorcast::Command::Report) zorcast::keepFreedMemoryForReuse();
        if (parse.failure || parse.commandLine.command != zorcast::Command::Serve) {
            return zorcast::runParsedCommandLine(parse, STDOUT_FILENO, STDERR_FILENO);
        }
#ifdef ZORCAST_HAVE_SERVE
        return zorcast::runServe(parse.commandLine, STDERR_FILENO);
#else
        std::fprintf(stderr, "zorcast: this zorcast was built without libmicrohttpd (libmicrohttpd-dev), so it cannot "
                             "serve the page.\n");
        return 1;
#endif
    }
    std::string startUpProblem;
    int status = 0;
    {
        const auto console = zorcast::makeConsole(STDIN_FILENO, STDOUT_FILENO);
        zorcast::ForecastState state;
        state.inputFileAt = zorcast::ownInputFileAt;
        status = zorcast::runProgram(*console, state, startUpProblem);
    }  // the console gives the terminal back here
    if (!startUpProblem.empty()) std::fprintf(stderr, "%s\n", startUpProblem.c_str());
    return status;
}
