#include "cli/batch_output.h"

#include "console/console_choice.h"
#include "io/write_all.h"
#include "text/printable_text.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace zorcast {

BatchOutput::BatchOutput(const std::optional<std::string>& file, OutputKind kind, const char* what, int outputFd,
                         std::optional<StreamKind> stream)
    : outputFd_(outputFd), named_(file), kind_(kind), what_(what), stream_(stream) {
    if (!named_) return;
    if (kind_ == OutputKind::WholeDocument) {
        document_.emplace(*named_);
    } else if (openOutputDevice(device_, *named_)) {
        lengthAtStart_ = device_.length();
        // A file that cannot be read is taken as it is: it may only be appended to.
        const std::string head = stream_ && lengthAtStart_ > 0 ? device_.firstBytes(telltaleBytes) : std::string();
        if (!head.empty() && !factsOf(*stream_).begins(head)) {
            held_ = heldText(head);
            closeOutputDevice(device_);
        }
    }
}

bool BatchOutput::opened() const {
    if (!named_) return true;
    return document_ ? document_->fd() >= 0 : device_.isOpen();
}

Failure BatchOutput::openFailure() const {
    if (document_) {
        return fileFailure("cannot write beside " + printableText(*named_) + " (" + std::strerror(document_->error()) +
                           "); check the folder and run again");
    }
    if (!held_.empty()) {
        return usageFailure("output", "--output " + printableText(*named_) + " holds " + held_ + ", not " +
                                          factsOf(*stream_).name + "; name another file, or move that one away to "
                                          "begin anew");
    }
    return fileFailure("cannot open " + printableText(*named_) + " for appending (" + device_.lastErrorText() + ")");
}

bool BatchOutput::colours() const { return !named_ && colourTerminal(outputFd_); }

bool BatchOutput::terminal() const { return !named_ && ::isatty(outputFd_) == 1; }

std::optional<TerminalSize> BatchOutput::terminalSize() const {
    if (named_) return std::nullopt;
    return zorcast::terminalSize(outputFd_);
}

bool BatchOutput::write(std::string_view text) {
    if (error_ != 0) return false;
    if (document_) {
        if (writeAll(document_->fd(), text, error_) != text.size() && error_ == 0) error_ = EIO;
    } else if (named_) {
        device_.write(text);
        if (!device_.flush()) error_ = device_.lastError();
    } else if (writeAll(outputFd_, text, error_) != text.size()) {
        if (error_ == 0) error_ = EIO;
    }
    return error_ == 0;
}

Failure BatchOutput::refusal() const {
    if (error_ == EPIPE) return Failure{128 + SIGPIPE, "", ""};
    const std::string where = named_ ? printableText(*named_) : std::string("standard output");
    return fileFailure(where + " did not take " + what_ + " (" + std::strerror(error_ != 0 ? error_ : EIO) +
                       "); check it and run again");
}

bool BatchOutput::finish(bool runFailed) {
    if (document_) {
        if (runFailed || error_ != 0) {
            document_.reset();  // the old file stays
            return true;
        }
        if (document_->finish()) return true;
        error_ = document_->error();
        return false;
    }
    if (!named_ || !device_.isOpen()) return true;
    if (runFailed && lengthAtStart_ >= 0) device_.cutBackTo(lengthAtStart_);
    if (closeOutputDevice(device_)) return true;
    if (error_ == 0) error_ = device_.lastError();
    return false;
}

}  // namespace zorcast
