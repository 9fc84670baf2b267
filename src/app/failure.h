#pragma once

#include <string>

namespace zorcast {

// What ends a command-line run or a request early: the exit status (1 a
// file could not be read or written, 2 a usage error, 128 + n a signal), one
// sentence without the program's name and without its closing full stop
// (empty for a quiet end), and the option it is about, without its dashes
// ("flux"), where it is about one.
struct Failure {
    int status = 0;
    std::string sentence;
    std::string parameter;
};

// A usage error about the option (without dashes; empty when about none).
inline Failure usageFailure(std::string parameter, std::string sentence) {
    return Failure{2, std::move(sentence), std::move(parameter)};
}

// A file that could not be read or written.
inline Failure fileFailure(std::string sentence) { return Failure{1, std::move(sentence), {}}; }

}  // namespace zorcast
