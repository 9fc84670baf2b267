/*
 * Turns a terminating signal into state the program can poll, a number, and a descriptor it can
 * wait on; if the pipe can't be made, the number is still recorded.
 */
#include "console/signal_watch.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace zorcast {
namespace {

volatile std::sig_atomic_t receivedSignal = 0;
int wakePipe[2] = {-1, -1};

extern "C" void recordSignal(int signalNumber) {
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    // The first signal is kept; later ones only write to the pipe.
    if (receivedSignal == 0) receivedSignal = signalNumber;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t ignored = ::write(wakePipe[1], &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

void installSignalWatch() {
    // Made once, and before the handlers go in. Non-blocking ends keep the handler from hanging on
    // a full pipe.
    if (wakePipe[0] < 0 && ::pipe(wakePipe) == 0) {
        for (int fd : wakePipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART a blocked read fails with EINTR instead of resuming.
    action.sa_flags = 0;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signalNumber, &action, nullptr);
    // A closed output pipe or a hung-up terminal must not kill the program
    // before it has closed the output device.
    std::signal(SIGPIPE, SIG_IGN);
}

int caughtSignal() { return receivedSignal; }

int signalWakeFd() { return wakePipe[0]; }

}  // namespace zorcast
