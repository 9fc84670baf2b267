#pragma once

#include <string>

namespace zorcast {

// What ends a command-line run early: the one sentence for standard error
// and the exit status (1 a file could not be read or written, 2 a usage error).
struct Failure {
    int status = 0;
    std::string message;
};

}  // namespace zorcast
