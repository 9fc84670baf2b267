#include "io/spool_file.h"

#include "io/write_all.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zorcast {
namespace {

std::string scratchFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

}  // namespace

SpoolFile::SpoolFile() {
    const std::string folder = scratchFolder();
    fd_ = OwnedFd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!fd_.valid()) {
        // A file system without unnamed files: make one and take its name away at once.
        std::string pattern = folder + "/zorcast-XXXXXX";
        fd_ = OwnedFd(::mkostemp(pattern.data(), O_CLOEXEC));
        if (fd_.valid()) ::unlink(pattern.c_str());
    }
    if (!fd_.valid()) error_ = errno;
}

std::uint64_t SpoolFile::append(std::string_view text) {
    const std::uint64_t offset = size();
    if (!ready()) return offset;
    if (held_.capacity() < heldBytes) held_.reserve(heldBytes + 64 * 1024);  // grown once, not doubled past it
    held_ += text;
    if (held_.size() >= heldBytes) writeHeld();
    return offset;
}

void SpoolFile::writeHeld() {
    written_ += writeAll(fd_.get(), held_, error_);
    held_.clear();
}

std::string SpoolFile::read(std::uint64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t got = 0;
    // The part in the file, then the part still held.
    while (got < length && offset + got < written_ && ready()) {
        const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(length - got, written_ - offset - got));
        const ssize_t n = ::pread(fd_.get(), bytes.data() + got, wanted, static_cast<off_t>(offset + got));
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    if (got < length && offset + got >= written_) {
        const std::size_t from = static_cast<std::size_t>(offset + got - written_);
        if (from < held_.size()) {
            const std::size_t count = std::min(length - got, held_.size() - from);
            held_.copy(bytes.data() + got, count, from);
            got += count;
        }
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace zorcast
