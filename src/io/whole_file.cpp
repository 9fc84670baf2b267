#include "io/whole_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorcast {
namespace {

// The mode a new file gets: what the process's umask leaves of rw-rw-rw-.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The unnamed file's path in /proc: linking it gives the file a name, the
// way that needs no privilege (linkat's AT_EMPTY_PATH needs CAP_DAC_READ_SEARCH).
std::string procPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

WholeFile::WholeFile(const std::string& name) : name_(name) {
    struct stat status {};
    mode_t mode = newFileMode();
    if (::stat(name_.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            direct_ = true;
            fd_ = OwnedFd(::open(name_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
            if (!fd_.valid()) error_ = errno;
            return;
        }
        mode = status.st_mode & 07777;
        // A link keeps standing: the file it names is the one replaced.
        char target[PATH_MAX];
        if (::realpath(name_.c_str(), target) != nullptr) name_ = target;
    }
    const std::size_t slash = name_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : name_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name_ : name_.substr(slash + 1);
    partial_ = folder + "." + base + ".partial-XXXXXX";
    fd_ = OwnedFd(::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    unnamed_ = fd_.valid() && ::access(procPath(fd_.get()).c_str(), F_OK) == 0;
    if (!unnamed_) {
        // No unnamed files here (an older kernel, a file system without them, no /proc).
        fd_ = OwnedFd(::mkostemp(partial_.data(), O_CLOEXEC));
    }
    if (!fd_.valid()) {
        error_ = errno;
    } else if (::fchmod(fd_.get(), mode) != 0) {
        error_ = errno;
    }
}

WholeFile::~WholeFile() {
    if (fd_.valid()) {
        fd_.close();
        if (!direct_ && !unnamed_) ::unlink(partial_.c_str());
    }
}

bool WholeFile::nameUnnamed() {
    // A name of its own beside the file, for the moment between the link and the rename.
    const std::string pattern = partial_.substr(0, partial_.size() - 6) + std::to_string(::getpid()) + "-";
    const std::string from = procPath(fd_.get());
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = pattern + std::to_string(attempt);
        if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            partial_ = candidate;
            unnamed_ = false;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool WholeFile::finish() {
    if (direct_) {
        if (fd_.close()) return true;
        if (error_ == 0) error_ = errno;
        return false;
    }
    const bool done = error_ == 0 && ::fsync(fd_.get()) == 0 && (!unnamed_ || nameUnnamed()) && fd_.close();
    if (done && ::rename(partial_.c_str(), name_.c_str()) == 0) return true;
    if (error_ == 0) error_ = errno;
    fd_.close();
    if (!unnamed_) ::unlink(partial_.c_str());
    return false;
}

}  // namespace zorcast
