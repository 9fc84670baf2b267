#pragma once

#include "fetch/download.h"
#include "fetch/kept_products.h"

#include <chrono>
#include <string>
#include <vector>

namespace zorcast {

// What became of one product.
struct FetchResult {
    Product product;
    std::string url;
    std::string problem;      // why it was refused; empty when kept anew
    std::string issued;       // the issue its header names, where it names one
    bool keptBefore = false;  // a copy was kept before the fetch (and stays when this one is refused)
    bool stopped = false;     // the download was stopped, not refused
};

// Downloads every product from the base address ("https://.../") side by
// side, checks each by its own reader and keeps it in the cache folder,
// written beside its name and renamed, so that a refused or broken download
// leaves the copy kept before as it was; an issue older than the one kept is
// refused too. Once stopAsked says so, the downloads not yet done end, stopped.
std::vector<FetchResult> fetchProducts(const std::string& baseAddress, std::chrono::seconds timeout,
                                       const StopAsked& stopAsked = {});

// Fetches them when the kept bulletin is missing or was fetched longer ago than the age.
std::vector<FetchResult> fetchWhenOlderThan(std::chrono::seconds age, const std::string& baseAddress,
                                            std::chrono::seconds timeout, const StopAsked& stopAsked = {});

// What a refusal leaves, as the end of its sentence says it: "the copy kept
// before stays", or that none is kept.
std::string whatStays(const FetchResult& result);

// The warning to say once before fetching from a plain http:// address
// (there is nothing to say of https), without "warning: ".
std::string plainHttpWarning(const std::string& baseAddress);

}  // namespace zorcast
