#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zorcast::fuzzing {

// Makes a fresh folder under /tmp the current one: what a target writes
// lands there and nowhere else.
inline void enterScratchFolder() {
    char pattern[] = "/tmp/zorcast-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr || ::chdir(pattern) != 0) std::abort();
}

inline void writeScratchFile(const char* name, const std::string& text) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    ::close(fd);
}

}  // namespace zorcast::fuzzing
