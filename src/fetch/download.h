#pragma once

#include <chrono>
#include <string>

namespace zorcast {

// The most a product may be: none of NOAA's is near it.
inline constexpr std::size_t largestProductBytes = 1024 * 1024;

struct Download {
    std::string bytes;
    std::string problem;  // what went wrong, as a sentence says it; empty when the bytes came whole
};

// Whether this zorcast was built with a downloader (libcurl).
bool canDownload();

// The body of an HTTPS (or, for a mirror named by hand, HTTP) address,
// certificates checked, redirects followed five times at most, at most
// largestProductBytes, within the timeout; an HTTP failure status is a problem.
Download download(const std::string& url, std::chrono::seconds timeout);

}  // namespace zorcast
