#pragma once

#include "io/owned_fd.h"

#include <string>

namespace zorcast {

// An exclusive lock on a lock file of its own (made when absent), held for as
// long as the object lives: runs that read, change and write one file each
// take it first and so take their turns. The lock is the system's flock, let
// go by the system too when a run ends in any way.
class FileLock {
public:
    explicit FileLock(const std::string& lockFile);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return held_; }
    // The system's error number when the lock is not held.
    int error() const { return error_; }

private:
    OwnedFd fd_;
    bool held_ = false;
    int error_ = 0;
};

}  // namespace zorcast
