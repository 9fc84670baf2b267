#include "cli/batch_output.h"

#include "console/console_choice.h"
#include "console/plain_console.h"
#include "io/write_all.h"
#include "text/printable_text.h"

#include <cstring>
#include <unistd.h>

namespace zorcast {

BatchOutput::BatchOutput(const CommandLine& line, int outputFd) : outputFd_(outputFd) {
    if (!line.outputFile) return;
    named_ = line.outputFile;
    if (openOutputDevice(device_, *line.outputFile)) lengthAtStart_ = device_.length();
}

std::string BatchOutput::openProblem() const {
    return "zorcast: cannot open " + printableText(*named_) + " for appending (" + device_.lastErrorText() + ").";
}

bool BatchOutput::write(std::string_view text) {
    if (error_ != 0) return false;
    if (named_) {
        device_.write(text);
        if (!device_.flush()) error_ = device_.lastError();
    } else if (writeAll(outputFd_, text, error_) != text.size()) {
        if (error_ == 0) error_ = EIO;
    }
    return error_ == 0;
}

Console& BatchOutput::console() {
    if (!console_) {
        if (named_) {
            console_ = std::make_unique<PlainConsole>(-1, device_.descriptor(), false, false);
        } else {
            console_ = makeConsole(outputFd_, outputFd_);
        }
    }
    return *console_;
}

bool BatchOutput::flushConsole() {
    if (console_ && error_ == 0) error_ = console_->flushOutput();
    return error_ == 0;
}

std::string BatchOutput::refusalText() const {
    const std::string where = named_ ? printableText(*named_) : std::string("standard output");
    return "zorcast: " + where + " did not take the report (" + std::strerror(error_) + "); check it and run again.";
}

bool BatchOutput::finish(bool runFailed) {
    console_.reset();
    if (!named_ || !device_.isOpen()) return true;
    if (runFailed && lengthAtStart_ >= 0) device_.cutBackTo(lengthAtStart_);
    if (closeOutputDevice(device_)) return true;
    if (error_ == 0) error_ = device_.lastError();
    return false;
}

}  // namespace zorcast
