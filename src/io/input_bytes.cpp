#include "io/input_bytes.h"

#include "io/signal_watch.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace zorcast {

InputBytes::InputBytes(int fd) : fd_(fd), resumesSeen_(resumeCount()) {}

void InputBytes::putBack() {
    if (begin_ > 0) --begin_;
}

int InputBytes::next(int timeoutMs) {
    if (caughtSignal() != 0) return interrupted;
    if (begin_ < end_) return buffer_[begin_++];
    for (;;) {
        if (resumesSeen_ != resumeCount()) {
            resumesSeen_ = resumeCount();
            return resumed;
        }
        pollfd watched[2] = {{fd_, POLLIN, 0}, {signalWakeFd(), POLLIN, 0}};
        const nfds_t count = watched[1].fd >= 0 ? 2 : 1;
        const int ready = ::poll(watched, count, timeoutMs);
        if (caughtSignal() != 0) return interrupted;
        if (ready < 0) {
            if (errno == EINTR) continue;
            return endOfInput;
        }
        if (ready == 0) return timedOut;
        if (count == 2 && (watched[1].revents & POLLIN) != 0) {
            drainSignalWake();
            continue;
        }
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return endOfInput;
        begin_ = 0;
        end_ = static_cast<std::size_t>(got);
        return buffer_[begin_++];
    }
}

}  // namespace zorcast
