#include "serve/request_log.h"

#include "text/printable_text.h"

namespace zorcast {

std::string requestLogLine(std::string_view method, std::string_view path, int status,
                           std::chrono::steady_clock::duration took) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    return "zorcast: " + printableText(method) + " " + printableText(path) + " " + std::to_string(status) + " " +
           std::to_string(milliseconds) + " ms";
}

}  // namespace zorcast
