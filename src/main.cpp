#include "console/console_choice.h"
#include "console/signal_watch.h"
#include "dialogue/control_loop.h"

#include <cstdio>
#include <unistd.h>

int main() {
    zorcast::installSignalWatch();
    std::string startUpProblem;
    int status = 0;
    {
        const auto console = zorcast::makeConsole(STDIN_FILENO, STDOUT_FILENO);
        zorcast::ForecastState state;
        status = zorcast::runProgram(*console, state, startUpProblem);
    }  // the console gives the terminal back here
    if (!startUpProblem.empty()) std::fprintf(stderr, "%s\n", startUpProblem.c_str());
    return status;
}
