#pragma once

#include "fetch/kept_products.h"

#include <chrono>
#include <string>
#include <vector>

namespace zorcast {

// What became of one product.
struct FetchResult {
    Product product;
    std::string url;
    std::string problem;  // why it was refused (the copy kept before stays); empty when kept anew
    std::string issued;   // the issue its header names, where it names one
};

// Downloads every product from the base address ("https://.../"), checks
// each by its own reader and keeps it in the cache folder, written beside
// its name and renamed, so that a refused or broken download leaves the
// copy kept before as it was.
std::vector<FetchResult> fetchProducts(const std::string& baseAddress, std::chrono::seconds timeout);

// Fetches them when the kept bulletin is missing or older than the age.
std::vector<FetchResult> fetchWhenOlderThan(std::chrono::seconds age, const std::string& baseAddress,
                                            std::chrono::seconds timeout);

}  // namespace zorcast
