#include "cli/fetch_run.h"

#include "cli/notes.h"
#include "fetch/download.h"
#include "fetch/fetch_products.h"
#include "io/write_all.h"

#include <fstream>
#include <iterator>

namespace zorcast {
namespace {

std::string statusLine(const ProductFacts& facts) {
    const std::optional<std::chrono::seconds> age = keptAge(facts.product);
    if (!age) return std::string(facts.fileName) + ": not kept (" + facts.name + ")\n";
    std::ifstream in(keptPath(facts.product), std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::string issued = issuedText(head);
    return std::string(facts.fileName) + ": " + facts.name + (issued.empty() ? "" : ", issued " + issued) +
           ", fetched " + ageText(*age) + " ago" + (*age > std::chrono::hours(48) ? " (older than 48 hours)" : "") +
           "\n";
}

}  // namespace

std::optional<Failure> runFetch(const CommandLine& line, int outputFd) {
    int error = 0;
    if (line.fetchStatus) {
        std::string text = "kept in " + (cacheFolder().empty() ? std::string("(no folder)") : cacheFolder()) + ":\n";
        for (const ProductFacts& facts : products()) text += statusLine(facts);
        if (writeAll(outputFd, text, error) != text.size()) return fileFailure("standard output did not take the status");
        return std::nullopt;
    }
    if (!canDownload()) return fileFailure("this zorcast was built without libcurl (libcurl4-openssl-dev), so it cannot fetch");
    bool refused = false;
    std::string text;
    for (const FetchResult& result : fetchProducts(line.fetchSource, std::chrono::seconds(line.fetchTimeoutSeconds))) {
        const ProductFacts& facts = factsOf(result.product);
        if (result.problem.empty()) {
            text += std::string("kept ") + facts.name + (result.issued.empty() ? "" : ", issued " + result.issued) +
                    ", in " + keptPath(result.product) + "\n";
        } else {
            refused = true;
            sayNote(std::string(facts.name) + " from " + result.url + " was refused: " + result.problem +
                    "; the copy kept before stays");
        }
    }
    if (writeAll(outputFd, text, error) != text.size()) return fileFailure("standard output did not take what was kept");
    if (refused) return Failure{1, "", ""};
    return std::nullopt;
}

}  // namespace zorcast
