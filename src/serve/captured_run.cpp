#include "serve/captured_run.h"

#include "cli/run_command_line.h"

#include <cerrno>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace zorcast {
namespace {

// An unnamed file in memory, closed when it goes.
class MemoryFile {
public:
    explicit MemoryFile(const char* name) : fd_(::memfd_create(name, MFD_CLOEXEC)) {}
    ~MemoryFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int fd() const { return fd_; }
    std::string contents() const {
        std::string text;
        char buffer[65536];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(fd_, buffer, sizeof buffer, at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
            at += n;
        }
        return text;
    }

private:
    int fd_;
};

}  // namespace

CapturedRun runCaptured(const std::vector<std::string>& arguments) {
    CapturedRun run;
    const MemoryFile output("zorcast-output");
    const MemoryFile errors("zorcast-errors");
    if (output.fd() < 0 || errors.fd() < 0) {
        run.status = 1;
        run.errors = std::string("zorcast: the server could not make room for the answer (") + std::strerror(errno) + ").";
        return run;
    }
    run.status = runCommandLine(arguments, output.fd(), errors.fd());
    run.output = output.contents();
    run.errors = errors.contents();
    return run;
}

}  // namespace zorcast
