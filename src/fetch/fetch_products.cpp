#include "fetch/fetch_products.h"

#include "fetch/download.h"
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

}  // namespace

std::vector<FetchResult> fetchProducts(const std::string& baseAddress, std::chrono::seconds timeout) {
    std::vector<FetchResult> results;
    const std::string folder = cacheFolder();
    for (const ProductFacts& facts : products()) {
        FetchResult result{facts.product, withSlash(baseAddress) + facts.remotePath, {}, {}};
        if (folder.empty()) {
            result.problem = "there is no folder to keep it in (set HOME or XDG_CACHE_HOME)";
            results.push_back(result);
            continue;
        }
        const Download got = download(result.url, timeout);
        if (!got.problem.empty()) {
            result.problem = got.problem;
        } else if (std::string problem = productProblem(facts.product, got.bytes); !problem.empty()) {
            result.problem = problem;
        } else if (!makeFolders(folder, 0700)) {
            result.problem = "the folder " + folder + " cannot be made (" + std::strerror(errno) + ")";
        } else {
            WholeFile file(keptPath(facts.product));
            int error = file.error();
            if (file.fd() >= 0 && writeAll(file.fd(), got.bytes, error) == got.bytes.size() && file.finish()) {
                result.issued = issuedText(got.bytes);
            } else {
                result.problem = std::string("it cannot be kept (") + std::strerror(error != 0 ? error : file.error()) + ")";
            }
        }
        results.push_back(result);
    }
    return results;
}

std::vector<FetchResult> fetchWhenOlderThan(std::chrono::seconds age, const std::string& baseAddress,
                                            std::chrono::seconds timeout) {
    const std::optional<std::chrono::seconds> kept = keptAge(Product::Bulletin);
    if (kept && *kept < age) return {};
    return fetchProducts(baseAddress, timeout);
}

}  // namespace zorcast
