#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorcast {

// The products of NOAA's Space Weather Prediction Center that zorcast
// fetches and keeps.
enum class Product { Bulletin, Outlook, SolarCycle };

struct ProductFacts {
    Product product;
    const char* name;        // as a sentence names it: "the Geophysical Alert Message"
    const char* remotePath;  // under the base address: "text/wwv.txt"
    const char* fileName;    // of the kept copy: "wwv.txt"
};

std::span<const ProductFacts> products();
const ProductFacts& factsOf(Product product);

// Where NOAA publishes them; --source replaces it.
inline constexpr const char* noaaBaseAddress = "https://services.swpc.noaa.gov/";

// The folder of the kept copies: $XDG_CACHE_HOME/zorcast, else
// ~/.cache/zorcast; empty when neither is set.
std::string cacheFolder();

// The kept copy's path (whether it is there or not).
std::string keptPath(Product product);

// How long ago the kept copy was fetched; nothing when none is kept.
std::optional<std::chrono::seconds> keptAge(Product product);

// The kept copy's bytes, or why they cannot be had ("it cannot be read
// (Permission denied)"); both empty when none is kept.
struct KeptText {
    std::string bytes;
    std::string problem;
};
KeptText keptText(Product product);

// Older than this, the figures of a kept product are warned about.
inline constexpr std::chrono::hours staleAge{48};

// How old a kept product's figures are: since the issue its header names,
// or since it was fetched where that is longer (or it names none); nothing
// when none is kept.
std::optional<std::chrono::seconds> keptFiguresAge(Product product);

// An age as people say it: "40 minutes", "3 hours", "2 days".
std::string ageText(std::chrono::seconds age);

// Whether the bytes are the product, by the product's own reader: empty
// when they are, else what is wrong with them.
std::string productProblem(Product product, std::string_view bytes);

// The issue a product's header names (":Issued: 2026 Dec 22 0605 UTC"), or empty.
std::string issuedText(std::string_view bytes);

// The time of that issue, where the header names one that reads.
std::optional<std::chrono::system_clock::time_point> issueTime(std::string_view bytes);

}  // namespace zorcast
