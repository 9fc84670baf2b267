#pragma once

#include "cli/failure.h"
#include "console/console_choice.h"
#include "io/output_device.h"
#include "io/whole_file.h"
#include "report/stream_kinds.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorcast {

// How a run's --output file takes what the run writes. A whole document
// (json, svg, png, a map) is written beside the file and renamed over it
// once complete, so the file always holds one valid document; a stream (the
// printer page, csv, the band grid, the summary, the outlook's text) is
// appended, and what a failed run appended is cut back off, and only after
// text of its own kind: a file that holds another is refused.
enum class OutputKind { Stream, WholeDocument };

// Where a command-line run's text goes: the --output file, or the output
// descriptor. Every write is checked; a file is left as it was before the
// run when the run fails, so that a rerun repeats nothing.
class BatchOutput {
public:
    // what: the thing written, as a sentence names it ("the report", "the map");
    // stream: the kind of a stream's text, which a file it goes on must hold
    // already (none: a stream of a kind not told apart, or a whole document).
    BatchOutput(const std::optional<std::string>& file, OutputKind kind, const char* what, int outputFd,
                std::optional<StreamKind> stream);
    BatchOutput(const BatchOutput&) = delete;
    BatchOutput& operator=(const BatchOutput&) = delete;

    bool opened() const;
    // Why it did not open: the file cannot be opened, or (a usage error) it
    // holds text of another kind than the stream's.
    Failure openFailure() const;
    // Whether a stream goes on after text the file already held: a csv
    // appended to one then leaves out its header.
    bool continuesText() const { return lengthAtStart_ > 0; }
    // Whether text may carry colours: it goes to a colour terminal.
    bool colours() const;
    // Whether it goes to a terminal (not to a file named by --output).
    bool terminal() const;
    // The size of that terminal, when it tells.
    std::optional<TerminalSize> terminalSize() const;
    // Writes the text and tells whether all of it went.
    bool write(std::string_view text);
    // The system's error number of the first refusal, 0 when there was none.
    int error() const { return error_; }
    // The failure of a refused write; a broken pipe (the reader stopped
    // reading, as `| head` does) ends quietly with 128 + SIGPIPE, the status
    // a shell reports for a tool that the pipe stopped.
    Failure refusal() const;
    // Ends the run's output: a failed run takes back what it appended, or
    // leaves a whole document's old file in place; the file is closed and its
    // close checked. False when the file could not be completed.
    bool finish(bool runFailed);

private:
    int outputFd_;
    std::optional<std::string> named_;
    OutputKind kind_;
    const char* what_;
    OutputDevice device_;                // a stream's file
    std::optional<WholeFile> document_;  // a whole document's file beside its name
    off_t lengthAtStart_ = -1;
    std::optional<StreamKind> stream_;
    std::string held_;  // what the file holds when it is of another kind than the stream
    int error_ = 0;
};

}  // namespace zorcast
