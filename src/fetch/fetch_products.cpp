/*
 * Fetches NOAA's products into the cache folder and tells what became of each. fetchProducts
 * builds one result and one address for each product, downloads them together, then passes each
 * body that came whole to keep, which checks it before replacing the kept copy. One product's
 * failure is written in its own result and does not hold up the others. fetchWhenOlderThan puts an
 * age test in front of the same path.
 */
#include "fetch/fetch_products.h"

#include "io/data_places.h"
#include "io/whole_file.h"
#include "io/write_all.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace zorcast {
namespace {

std::string withSlash(std::string base) {
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

// Why the bytes are not kept over the copy kept before, however well they
// read: they are an older issue (a mirror behind, or one gone stale).
std::string olderIssueProblem(Product product, std::string_view bytes) {
    const std::string kept = keptText(product).bytes;
    const auto keptIssue = issueTime(kept);
    const auto newIssue = issueTime(bytes);
    // Refuses only when both times can be read and the new one is earlier. The same issue is
    // accepted again, and so is a text without a readable time, or the first copy ever kept.
    if (!keptIssue || !newIssue || *newIssue >= *keptIssue) return {};
    return "it is the issue of " + issuedText(bytes) + ", older than the one of " + issuedText(kept) + " kept";
}

// Goes from cheap checks to writing, and the first failure sets the problem. The folder is made
// only once the bytes have passed, with mode 0700, open to its owner alone.
void keep(const std::string& folder, const std::string& bytes, FetchResult& result) {
    if (std::string problem = productProblem(result.product, bytes); !problem.empty()) {
        result.problem = problem;
    } else if (std::string older = olderIssueProblem(result.product, bytes); !older.empty()) {
        result.problem = older;
    } else if (!makeFolders(folder, 0700)) {
        result.problem = "the folder " + folder + " cannot be made (" + std::strerror(errno) + ")";
    } else {
        WholeFile file(keptPath(result.product));
        int error = file.error();
        // finish() is reached only when every byte was written, so a short write does not replace
        // the kept copy.
        if (file.fd() >= 0 && writeAll(file.fd(), bytes, error) == bytes.size() && file.finish()) {
            result.issued = issuedText(bytes);
        } else {
            result.problem = std::string("it cannot be kept (") + std::strerror(error != 0 ? error : file.error()) + ")";
        }
    }
}

}  // namespace

std::vector<FetchResult> fetchProducts(const std::string& baseAddress, std::chrono::seconds timeout,
                                       const StopAsked& stopAsked) {
    std::vector<FetchResult> results;
    std::vector<std::string> urls;
    for (const ProductFacts& facts : products()) {
        // Whether a copy was kept is noted now, because after the download a new copy could be
        // mistaken for an old one. Results and urls grow together, so one index serves both.
        results.push_back({facts.product, withSlash(baseAddress) + facts.remotePath, {}, {},
                           keptAge(facts.product).has_value(), false});
        urls.push_back(results.back().url);
    }
    // Looked up before downloading, so that nothing is fetched that has nowhere to go.
    const std::string folder = cacheFolder();
    if (folder.empty()) {
        for (FetchResult& result : results) {
            result.problem = "there is no folder to keep it in (set HOME or XDG_CACHE_HOME)";
        }
        return results;
    }
    const std::vector<Download> got = downloadAll(urls, timeout, stopAsked);
    for (std::size_t i = 0; i < results.size(); ++i) {
        FetchResult& result = results[i];
        result.stopped = got[i].stopped;
        if (!got[i].problem.empty()) {
            result.problem = got[i].problem;
        } else {
            keep(folder, got[i].bytes, result);
        }
    }
    return results;
}

std::vector<FetchResult> fetchWhenOlderThan(std::chrono::seconds age, const std::string& baseAddress,
                                            std::chrono::seconds timeout, const StopAsked& stopAsked) {
    const std::optional<std::chrono::seconds> kept = keptAge(Product::Bulletin);
    // The bulletin's age alone decides for all products. With an age of 3 hours, a bulletin
    // fetched 2 hours ago gives an empty list, and one of exactly 3 hours is fetched anew.
    if (kept && *kept < age) return {};
    return fetchProducts(baseAddress, timeout, stopAsked);
}

std::string whatStays(const FetchResult& result) {
    return result.keptBefore ? "the copy kept before stays" : "none is kept";
}

std::string plainHttpWarning(const std::string& baseAddress) {
    if (!baseAddress.starts_with("http://")) return {};
    return "fetching from " + baseAddress + " over plain HTTP, so what comes could have been changed on the way; "
           "give an https:// address where the mirror has one";
}

}  // namespace zorcast
