#pragma once

#include <cstddef>
#include <string_view>

namespace zorcast {

// Writes all of the bytes to the descriptor, going on after interruptions.
// Returns how many were taken; when that is short, error holds the reason.
std::size_t writeAll(int fd, std::string_view bytes, int& error);

}  // namespace zorcast
