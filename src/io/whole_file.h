#pragma once

#include "io/owned_fd.h"

#include <string>

namespace zorcast {

// A whole document for a named file. A regular file (or none yet) is
// written into a file of no name in the same folder, which is given a name
// beside it and renamed over it only once it is whole, so that the name
// always holds one whole document: the old one until the new one is
// complete; the replaced file keeps its mode. A run killed on the way leaves
// nothing behind, the unnamed file going with its descriptor. Where the file
// system has no unnamed files, the document is written under its name
// beside the file from the start, and that name is removed when the document
// is given up. A link is followed, and the file it names is replaced, the
// link kept. Anything else (a device, a FIFO, a terminal) is never replaced:
// the document is written into it.
class WholeFile {
public:
    explicit WholeFile(const std::string& name);
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // The descriptor to write to; -1 when the file could not be made or opened.
    int fd() const { return fd_.get(); }
    // Whether the document goes straight into what the name names.
    bool direct() const { return direct_; }
    // The system's error number of the first failure, 0 when there was none.
    int error() const { return error_; }
    // Puts the whole file under its name; false (the old file kept) when it cannot.
    bool finish();

private:
    // Gives the unnamed file the name beside the file; false (errno saying why) when it cannot.
    bool nameUnnamed();

    std::string name_;
    std::string partial_;  // the name beside the file: a pattern until the document has a name
    bool unnamed_ = false;
    OwnedFd fd_;
    bool direct_ = false;
    int error_ = 0;
};

}  // namespace zorcast
