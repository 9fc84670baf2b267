#include "io/whole_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace zorcast {

WholeFile::WholeFile(const std::string& name) : name_(name) {
    const std::size_t slash = name.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    partial_ = folder + "." + base + ".partial-XXXXXX";
    fd_ = OwnedFd(::mkostemp(partial_.data(), O_CLOEXEC));
    if (!fd_.valid()) error_ = errno;
}

WholeFile::~WholeFile() {
    if (fd_.valid()) {
        fd_.close();
        ::unlink(partial_.c_str());
    }
}

bool WholeFile::finish() {
    const bool done = ::fchmod(fd_.get(), 0644) == 0 && ::fsync(fd_.get()) == 0 && fd_.close();
    if (done && ::rename(partial_.c_str(), name_.c_str()) == 0) return true;
    if (error_ == 0) error_ = errno;
    fd_.close();
    ::unlink(partial_.c_str());
    return false;
}

}  // namespace zorcast
