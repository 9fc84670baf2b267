#pragma once

#include "io/owned_fd.h"

#include <string>

namespace zorcast {

// An unnamed file in memory (memfd), closed when it goes: a place for a
// whole answer that is written like any other file.
class MemoryFile {
public:
    explicit MemoryFile(const char* name);

    int fd() const { return fd_.get(); }
    std::string contents() const;

private:
    OwnedFd fd_;
};

}  // namespace zorcast
