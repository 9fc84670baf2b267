#include "io/data_file.h"

#include "io/signal_watch.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorcast {

std::string DataFile::open(const std::string& name) {
    close();
    OwnedFd fd;
    do {
        fd = OwnedFd(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
        // A FIFO waits here for its writer; a terminating signal ends the wait.
    } while (!fd.valid() && errno == EINTR && caughtSignal() == 0);
    if (!fd.valid()) return std::strerror(errno);
    struct stat status {};
    const bool known = ::fstat(fd.get(), &status) == 0;
    if (known && S_ISDIR(status.st_mode)) return "it is a folder";
    plainFile_ = known && S_ISREG(status.st_mode);
    buffer_.fd = std::move(fd);
    return {};
}

void DataFile::close() {
    buffer_.fd.close();
    plainFile_ = false;
    buffer_.error = 0;
    buffer_.interrupted = false;
    buffer_.tooLarge = false;
    buffer_.taken = 0;
    buffer_.reset();
    stream_.clear();
}

std::string DataFile::readErrorText() const {
    if (buffer_.tooLarge) return "it is larger than 1 MB, far more than any file of its kind";
    return buffer_.interrupted ? "a signal stopped the reading" : std::strerror(buffer_.error);
}

std::string DataFile::readProblem() const {
    if (buffer_.tooLarge) return readErrorText();
    if (readFailed()) return "it cannot be read (" + readErrorText() + ")";
    return {};
}

DataFile::Buffer::int_type DataFile::Buffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!fd.valid() || error != 0) return traits_type::eof();
    for (;;) {
        if (caughtSignal() != 0) {
            interrupted = true;
            error = EINTR;
            return traits_type::eof();
        }
        if (taken >= limit) {
            // One byte more tells whether the file goes on past the limit.
            char next = 0;
            const ssize_t more = ::read(fd.get(), &next, 1);
            if (more == 0) return traits_type::eof();
            if (more < 0 && errno == EINTR) continue;
            tooLarge = more > 0;
            error = more > 0 ? EFBIG : errno;
            return traits_type::eof();
        }
        const std::size_t wanted = std::min(bytes.size(), limit - taken);
        const ssize_t got = ::read(fd.get(), bytes.data(), wanted);
        if (got > 0) {
            taken += static_cast<std::size_t>(got);
            setg(bytes.data(), bytes.data(), bytes.data() + got);
            return traits_type::to_int_type(bytes[0]);
        }
        if (got == 0) return traits_type::eof();
        if (errno != EINTR) {
            error = errno;
            return traits_type::eof();
        }
    }
}

bool sameFile(const std::string& first, const std::string& second) {
    struct stat a {};
    struct stat b {};
    if (::stat(first.c_str(), &a) != 0 || ::stat(second.c_str(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

namespace {

// The folder and the last name that writing under the name reaches, its links followed.
struct Landing {
    struct stat folder {};
    std::string base;
};

std::optional<Landing> landingOf(std::string name) {
    // As many links as the system itself follows before it gives up.
    for (int links = 0; links < 40; ++links) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), target, sizeof target - 1);
        if (length <= 0) break;
        const std::string link(target, static_cast<std::size_t>(length));
        const std::size_t slash = name.rfind('/');
        name = link.starts_with('/') || slash == std::string::npos ? link : name.substr(0, slash + 1) + link;
    }
    const std::size_t slash = name.rfind('/');
    Landing landing;
    landing.base = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : name.substr(0, slash);
    if (::stat(folder.c_str(), &landing.folder) != 0) return std::nullopt;
    return landing;
}

}  // namespace

bool writesOver(const std::string& name, const std::string& path) {
    if (path.empty()) return false;
    if (sameFile(name, path)) return true;
    const std::optional<Landing> written = landingOf(name);
    const std::optional<Landing> target = landingOf(path);
    return written && target && written->base == target->base && written->folder.st_dev == target->folder.st_dev &&
           written->folder.st_ino == target->folder.st_ino;
}

std::string currentFolder() {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) == nullptr) return ".";
    return buffer;
}

}  // namespace zorcast
