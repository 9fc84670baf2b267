#include "cli/batch_output.h"

#include "console/console_choice.h"
#include "console/plain_console.h"
#include "io/write_all.h"

#include <fcntl.h>
#include <unistd.h>

namespace zorcast {

BatchOutput::BatchOutput(const CommandLine& line, int outputFd) : outputFd_(outputFd) {
    if (line.outputFile) {
        named_ = line.outputFile;
        opened_ = openOutputDevice(file_, *line.outputFile);
    }
}

BatchOutput::~BatchOutput() {
    if (appendFd_ >= 0) ::close(appendFd_);
}

std::string BatchOutput::openProblem() const {
    return "zorcast: cannot open " + *named_ + " for appending (" + file_.lastErrorText() + ").";
}

bool BatchOutput::write(std::string_view text) {
    if (named_) {
        file_.write(text);
        return file_.flush();
    }
    int error = 0;
    return writeAll(outputFd_, text, error) == text.size();
}

std::unique_ptr<Console> BatchOutput::console() {
    if (named_) return std::make_unique<PlainConsole>(STDIN_FILENO, fileFd(), false, false);
    return makeConsole(outputFd_, outputFd_);
}

int BatchOutput::fileFd() {
    if (appendFd_ < 0) appendFd_ = ::open(named_->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    return appendFd_;
}

}  // namespace zorcast
