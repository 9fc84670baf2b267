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

// An age as people say it: "40 minutes", "3 hours", "2 days".
std::string ageText(std::chrono::seconds age);

// Whether the bytes are the product, by the product's own reader: empty
// when they are, else what is wrong with them.
std::string productProblem(Product product, std::string_view bytes);

// The issue a product's header names (":Issued: 2026 Dec 22 0605 UTC"), or empty.
std::string issuedText(std::string_view bytes);

}  // namespace zorcast
