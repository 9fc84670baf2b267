#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zorcast::testing {

// The built program run as a child process in the current folder, with its
// standard descriptors as the test sets them.
class ChildProcess {
public:
    struct Options {
        int input = -1;   // descriptor for 0; -1: /dev/null; -2: closed
        int output = -1;  // descriptor for 1; -1: a pipe the test reads; -2: closed
        std::optional<rlim_t> fileSizeLimit;  // bytes a file may grow to (SIGXFSZ ignored)
        std::optional<rlim_t> openFilesSoftLimit;  // the soft limit of open files, the hard one kept

        static Options withInput(int fd, int outputFd = -1) {
            Options options;
            options.input = fd;
            options.output = outputFd;
            return options;
        }
        static Options withOutput(int fd) { return withInput(-1, fd); }
        static Options withFileSizeLimit(rlim_t bytes) {
            Options options;
            options.fileSizeLimit = bytes;
            return options;
        }
    };

    ChildProcess(const std::vector<std::string>& arguments, Options options) {
        int errorPipe[2];
        int outputPipe[2] = {-1, -1};
        if (::pipe(errorPipe) != 0) return;
        if (options.output == -1 && ::pipe(outputPipe) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int nullInput = ::open("/dev/null", O_RDONLY);
            place(options.input == -1 ? nullInput : options.input, 0);
            place(options.output == -1 ? outputPipe[1] : options.output, 1);
            ::dup2(errorPipe[1], 2);
            if (options.fileSizeLimit) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (options.openFilesSoftLimit) {
                rlimit files{};
                ::getrlimit(RLIMIT_NOFILE, &files);
                files.rlim_cur = *options.openFilesSoftLimit;
                ::setrlimit(RLIMIT_NOFILE, &files);
            }
            for (int fd = 3; fd < 256; ++fd) ::close(fd);
            std::vector<char*> argv;
            std::string program = ZORCAST_BINARY_PATH;
            argv.push_back(program.data());
            std::vector<std::string> copies = arguments;
            for (std::string& argument : copies) argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(errorPipe[1]);
        errorFd_ = errorPipe[0];
        if (outputPipe[1] >= 0) ::close(outputPipe[1]);
        outputFd_ = outputPipe[0];
    }
    ~ChildProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (errorFd_ >= 0) ::close(errorFd_);
        if (outputFd_ >= 0) ::close(outputFd_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The pipe of its standard error, read as it comes.
    int errorFd() const { return errorFd_; }
    // The pipe of its standard output, when the test reads it.
    int outputFd() const { return outputFd_; }
    void closeOutputPipe() {
        ::close(outputFd_);
        outputFd_ = -1;
    }
    void signal(int signalNumber) const { ::kill(pid_, signalNumber); }

    // The exit status as a shell gives it (128 + the signal for a killed
    // child); nothing when it has not ended within the time.
    std::optional<int> wait(std::chrono::milliseconds patience = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!status_) {
            int raw = 0;
            const pid_t ended = ::waitpid(pid_, &raw, WNOHANG);
            if (ended == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status_;
    }
    // All it wrote to standard error (after it ended).
    std::string errors() {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::read(errorFd_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }
    std::string output() {
        std::string text;
        char buffer[65536];
        for (ssize_t n; (n = ::read(outputFd_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    static void place(int fd, int target) {
        if (fd == -2) {
            ::close(target);
        } else if (fd != target) {
            ::dup2(fd, target);
        }
    }

    pid_t pid_ = -1;
    int errorFd_ = -1;
    int outputFd_ = -1;
    std::optional<int> status_;
};

}  // namespace zorcast::testing
