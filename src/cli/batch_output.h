#pragma once

#include "cli/command_line.h"
#include "console/console.h"
#include "io/output_device.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

// Where a command-line run's text goes: appended to the --output file, or
// written to the output descriptor.
class BatchOutput {
public:
    BatchOutput(const CommandLine& line, int outputFd);
    ~BatchOutput();
    BatchOutput(const BatchOutput&) = delete;
    BatchOutput& operator=(const BatchOutput&) = delete;

    bool opened() const { return !named_ || opened_; }
    std::string openProblem() const;
    // Writes the text and tells whether all of it went.
    bool write(std::string_view text);
    // The console for the band chart: colour only on a terminal of standard output.
    std::unique_ptr<Console> console();

private:
    int fileFd();

    int outputFd_;
    std::optional<std::string> named_;
    OutputDevice file_;
    bool opened_ = false;
    int appendFd_ = -1;
};

}  // namespace zorcast
