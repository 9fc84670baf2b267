#include "io/whole_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace zorcast {
namespace {

// The mode a new file gets: what the process's umask leaves of rw-rw-rw-.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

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
    fd_ = OwnedFd(::mkostemp(partial_.data(), O_CLOEXEC));
    if (!fd_.valid()) {
        error_ = errno;
    } else if (::fchmod(fd_.get(), mode) != 0) {
        error_ = errno;
    }
}

WholeFile::~WholeFile() {
    if (fd_.valid()) {
        fd_.close();
        if (!direct_) ::unlink(partial_.c_str());
    }
}

bool WholeFile::finish() {
    if (direct_) {
        if (fd_.close()) return true;
        if (error_ == 0) error_ = errno;
        return false;
    }
    const bool done = error_ == 0 && ::fsync(fd_.get()) == 0 && fd_.close();
    if (done && ::rename(partial_.c_str(), name_.c_str()) == 0) return true;
    if (error_ == 0) error_ = errno;
    fd_.close();
    ::unlink(partial_.c_str());
    return false;
}

}  // namespace zorcast
