#include "io/spool_file.h"

#include "io/write_all.h"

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
    const std::uint64_t offset = size_;
    if (!ready()) return offset;
    const std::size_t written = writeAll(fd_.get(), text, error_);
    size_ += written;
    return offset;
}

std::string SpoolFile::read(std::uint64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t got = 0;
    while (got < length && ready()) {
        const ssize_t n = ::pread(fd_.get(), bytes.data() + got, length - got, static_cast<off_t>(offset + got));
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            error_ = errno;
        }
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace zorcast
