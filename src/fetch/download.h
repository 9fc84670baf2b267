#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace zorcast {

// The most a product may be: none of NOAA's is near it.
inline constexpr std::size_t largestProductBytes = 1024 * 1024;

struct Download {
    std::string bytes;
    std::string problem;  // what went wrong, as a sentence says it; empty when the bytes came whole
    bool stopped = false;  // ended because a stop was asked for, not by the server
};

// Asked about ten times a second while downloads run: true ends them all at once.
using StopAsked = std::function<bool()>;

// Whether this zorcast was built with a downloader (libcurl).
bool canDownload();

// The bodies of HTTPS (or, for a mirror named by hand, HTTP) addresses, in
// the order given, all downloaded side by side, so that a server that does
// not answer costs one timeout, not one for each: certificates checked,
// redirects followed five times at most, at most largestProductBytes each,
// each within the timeout; an HTTP failure status is a problem. Once
// stopAsked says so, every download not yet done ends, stopped.
std::vector<Download> downloadAll(const std::vector<std::string>& urls, std::chrono::seconds timeout,
                                  const StopAsked& stopAsked);

}  // namespace zorcast
