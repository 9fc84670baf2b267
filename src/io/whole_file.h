#pragma once

#include "io/owned_fd.h"

#include <string>

namespace zorcast {

// A file written under a name of its own beside its final one and renamed
// to that only once it is whole, so that the name always holds one whole
// document: the old one until the new one is complete. A file that is not
// finished is taken away.
class WholeFile {
public:
    explicit WholeFile(const std::string& name);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // The descriptor to write to; -1 when the file beside could not be made.
    int fd() const { return fd_.get(); }
    // The system's error number of the first failure, 0 when there was none.
    int error() const { return error_; }
    // Puts the whole file under its name; false (the old file kept) when it cannot.
    bool finish();

private:
    std::string name_;
    std::string partial_;
    OwnedFd fd_;
    int error_ = 0;
};

}  // namespace zorcast
