#include "io/write_all.h"

#include <cerrno>
#include <unistd.h>

namespace zorcast {

std::size_t writeAll(int fd, std::string_view bytes, int& error) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            error = n < 0 ? errno : ENOSPC;  // a device that takes nothing and says nothing is full
            break;
        }
    }
    return sent;
}

}  // namespace zorcast
