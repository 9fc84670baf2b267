#pragma once

#include <string>
#include <vector>

namespace zorcast {

// A command-line run whose output and messages are kept in memory.
struct CapturedRun {
    int status = 0;      // the exit status the command line would give
    std::string output;  // what it wrote to standard output
    std::string errors;  // what it wrote to standard error
};

// Runs the arguments as `zorcast ARGUMENTS` would, into unnamed files in
// memory: the very code, and so the very bytes, of the command line.
CapturedRun runCaptured(const std::vector<std::string>& arguments);

}  // namespace zorcast
