#include "app/fetch_run.h"

#include "app/notes.h"
#include "fetch/download.h"
#include "fetch/fetch_products.h"
#include "io/signal_watch.h"
#include "io/write_all.h"

namespace zorcast {
namespace {

// What is kept of the product: its issue and age, or why it does not read.
std::string statusLine(const ProductFacts& facts) {
    const std::optional<std::chrono::seconds> age = keptAge(facts.product);
    if (!age) return std::string(facts.fileName) + ": not kept (" + facts.name + ")\n";
    const KeptText kept = keptText(facts.product);
    const std::string problem = kept.problem.empty() ? productProblem(facts.product, kept.bytes) : kept.problem;
    const std::string fetched = ", fetched " + ageText(*age) + " ago";
    if (!problem.empty()) {
        return std::string(facts.fileName) + ": " + facts.name + fetched + ", does not read: " + problem +
               "; run zorcast fetch for a new copy\n";
    }
    const std::string issued = issuedText(kept.bytes);
    const std::optional<std::chrono::seconds> figuresAge = keptFiguresAge(facts.product);
    const std::string stale =
        figuresAge && *figuresAge > staleAge ? " (older than " + std::to_string(staleAge.count()) + " hours)" : "";
    return std::string(facts.fileName) + ": " + facts.name + (issued.empty() ? "" : ", issued " + issued) + fetched +
           stale + "\n";
}

bool signalArrived() { return caughtSignal() != 0; }

}  // namespace

std::optional<Failure> runFetch(const Request& line, int outputFd) {
    int error = 0;
    if (line.fetchStatus) {
        std::string text = "kept in " + (cacheFolder().empty() ? std::string("(no folder)") : cacheFolder()) + ":\n";
        for (const ProductFacts& facts : products()) text += statusLine(facts);
        if (writeAll(outputFd, text, error) != text.size()) return fileFailure("standard output did not take the status");
        return std::nullopt;
    }
    if (!canDownload()) return fileFailure("this zorcast was built without libcurl (libcurl4-openssl-dev), so it cannot fetch");
    if (const std::string warning = plainHttpWarning(line.fetchSource); !warning.empty()) sayNote("warning: " + warning);
    bool refused = false;
    std::string text;
    for (const FetchResult& result :
         fetchProducts(line.fetchSource, std::chrono::seconds(line.fetchTimeoutSeconds), signalArrived)) {
        const ProductFacts& facts = factsOf(result.product);
        if (result.problem.empty()) {
            text += std::string("kept ") + facts.name + (result.issued.empty() ? "" : ", issued " + result.issued) +
                    ", in " + keptPath(result.product) + "\n";
        } else if (!result.stopped) {
            refused = true;
            sayNote(std::string(facts.name) + " from " + result.url + " was refused: " + result.problem + "; " +
                    whatStays(result));
        }
    }
    if (writeAll(outputFd, text, error) != text.size()) return fileFailure("standard output did not take what was kept");
    if (caughtSignal() != 0) return Failure{128 + caughtSignal(), "", ""};
    if (refused) return Failure{1, "", ""};
    return std::nullopt;
}

}  // namespace zorcast
