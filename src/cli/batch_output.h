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
// written to the output descriptor. Every write is checked. A file is left
// as it was before the run when the run fails, and a report the file could
// not take whole is cut back off, so that a rerun repeats nothing.
class BatchOutput {
public:
    BatchOutput(const CommandLine& line, int outputFd);
    BatchOutput(const BatchOutput&) = delete;
    BatchOutput& operator=(const BatchOutput&) = delete;

    bool opened() const { return !named_ || device_.isOpen(); }
    std::string openProblem() const;
    // Writes the text and tells whether all of it went.
    bool write(std::string_view text);
    // The console for the band chart: colour only on a terminal of standard output.
    Console& console();
    // Sends what the console holds; false when the output refused any of it.
    bool flushConsole();
    // The system's error number of the first refusal, 0 when there was none.
    int error() const { return error_; }
    // What to say of a refused write, and with which status; a broken pipe
    // ends quietly, as the reader has simply stopped reading.
    std::string refusalText() const;
    // Ends the run's output: a failed run takes back what it appended to the
    // file; the file is closed and its close checked. False when the close failed.
    bool finish(bool runFailed);

private:
    int outputFd_;
    std::optional<std::string> named_;
    OutputDevice device_;
    off_t lengthAtStart_ = -1;
    std::unique_ptr<Console> console_;
    int error_ = 0;
};

}  // namespace zorcast
