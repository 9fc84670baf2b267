#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zorcast {

// The line the server writes for an answered request: the method, the path
// (without its query, its controls made visible), the status and the
// milliseconds it took: "GET /api/forecast 200 3 ms".
std::string requestLogLine(std::string_view method, std::string_view path, int status,
                           std::chrono::steady_clock::duration took);

}  // namespace zorcast
