#pragma once

#include "fetch/kept_products.h"
#include "io/data_places.h"
#include "support/scratch_folder.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace zorcast::testing {

// The kept copies of NOAA's products in a folder of the test's own, for as
// long as it stands; the run's children see it too.
class CacheFolder {
public:
    CacheFolder() {
        const char* before = std::getenv("XDG_CACHE_HOME");
        if (before != nullptr) previous_ = before;
        ::setenv("XDG_CACHE_HOME", (folder_.path() / "cache").c_str(), 1);
    }
    ~CacheFolder() {
        if (previous_) {
            ::setenv("XDG_CACHE_HOME", previous_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CACHE_HOME");
        }
    }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

    std::string kept(Product product) const { return ScratchFolder::readFile(keptPath(product)); }
    const ScratchFolder& folder() const { return folder_; }

    // Keeps the bytes as the product, as if fetched that long ago.
    void keep(Product product, const std::string& bytes, std::chrono::hours age) const {
        makeFolders(cacheFolder(), 0700);
        std::ofstream(keptPath(product), std::ios::binary) << bytes;
        const std::time_t then = std::time(nullptr) - static_cast<std::time_t>(age.count() * 3600);
        const timespec times[2] = {{then, 0}, {then, 0}};
        ::utimensat(AT_FDCWD, keptPath(product).c_str(), times, 0);
    }

private:
    ScratchFolder folder_;
    std::optional<std::string> previous_;  // none when it was not set
};

}  // namespace zorcast::testing
