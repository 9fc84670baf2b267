#pragma once

#include "io/owned_fd.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorcast {

// A scratch file that nobody else can see (it has no name in any folder),
// for output that must be complete before its first byte can go out: it
// keeps what memory need not hold.
class SpoolFile {
public:
    SpoolFile();
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;

    // False, with the system's error number in error(), when it cannot be made or written.
    bool ready() const { return fd_.valid() && error_ == 0; }
    int error() const { return error_; }
    // What is appended waits in memory until this much is there, then goes
    // to the file in one write: a short output never touches the disk.
    static constexpr std::size_t heldBytes = 1024 * 1024;

    // Appends the text; returns the offset it starts at.
    std::uint64_t append(std::string_view text);
    // The bytes from the offset on, up to the length.
    std::string read(std::uint64_t offset, std::size_t length);
    std::uint64_t size() const { return written_ + held_.size(); }

private:
    void writeHeld();

    OwnedFd fd_;
    int error_ = 0;
    std::uint64_t written_ = 0;  // what stands in the file
    std::string held_;           // what follows it, not yet written
};

}  // namespace zorcast
