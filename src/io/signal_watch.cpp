#include "io/signal_watch.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace zorcast {
namespace {

volatile std::sig_atomic_t receivedSignal = 0;
volatile std::sig_atomic_t resumes = 0;
int wakePipe[2] = {-1, -1};

int suspendFd = -1;
const termios* volatile ownTerminalSettings = nullptr;
const termios* volatile programTerminalSettings = nullptr;
volatile std::sig_atomic_t linuxBellDefaults = 0;

extern "C" void suspendTerminal(int);

void installSuspendHandler() {
    struct sigaction action {};
    action.sa_handler = suspendTerminal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTSTP, &action, nullptr);
}

// Ctrl-Z: give the terminal its own settings and colours, then stop for real.
extern "C" void suspendTerminal(int) {
    const int savedErrno = errno;
    if (ownTerminalSettings != nullptr) {
        ::tcsetattr(suspendFd, TCSANOW, ownTerminalSettings);
        static const char reset[] = "\x1b[0m\x1b[?25h";
        [[maybe_unused]] ssize_t ignored = ::write(suspendFd, reset, sizeof reset - 1);
        static const char bell[] = "\x1b[10]\x1b[11]";
        if (linuxBellDefaults != 0) ignored = ::write(suspendFd, bell, sizeof bell - 1);
    }
    std::signal(SIGTSTP, SIG_DFL);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &suspend, nullptr);  // the handler runs with it blocked
    ::raise(SIGTSTP);
    // Continued: take the terminal back as the program had it, and wake the
    // program so that it can draw its screen again.
    if (programTerminalSettings != nullptr) ::tcsetattr(suspendFd, TCSANOW, programTerminalSettings);
    installSuspendHandler();
    resumes = resumes + 1;
    if (wakePipe[1] >= 0) {
        const char byte = 2;
        [[maybe_unused]] ssize_t ignored = ::write(wakePipe[1], &byte, 1);
    }
    errno = savedErrno;
}

extern "C" void recordSignal(int signalNumber) {
    const int savedErrno = errno;
    if (receivedSignal == 0) receivedSignal = signalNumber;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] ssize_t ignored = ::write(wakePipe[1], &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

void installSignalWatch() {
    if (wakePipe[0] < 0 && ::pipe(wakePipe) == 0) {
        for (int fd : wakePipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    struct sigaction action {};
    action.sa_handler = recordSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::sigaction(signalNumber, &action, nullptr);
    installSuspendHandler();
    // A closed output pipe or a hung-up terminal must not kill the program
    // before it has closed the output device.
    std::signal(SIGPIPE, SIG_IGN);
}

void watchTerminalForSuspend(int fd, const termios* ownSettings, const termios* programSettings) {
    suspendFd = fd;
    programTerminalSettings = programSettings;
    ownTerminalSettings = ownSettings;
}

void restoreLinuxBellOnSuspend(bool restore) { linuxBellDefaults = restore ? 1 : 0; }

int caughtSignal() { return receivedSignal; }

int resumeCount() { return resumes; }

void drainSignalWake() {
    char bytes[64];
    while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

int signalWakeFd() { return wakePipe[0]; }

}  // namespace zorcast
