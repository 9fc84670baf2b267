#include "io/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace zorcast {

FileLock::FileLock(const std::string& lockFile)
    : fd_(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC, 0666)) {
    if (!fd_.valid()) {
        error_ = errno;
        return;
    }
    int status = 0;
    do {
        status = ::flock(fd_.get(), LOCK_EX);
    } while (status != 0 && errno == EINTR);
    held_ = status == 0;
    if (!held_) error_ = errno;
}

}  // namespace zorcast
