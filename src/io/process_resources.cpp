#include "io/process_resources.h"

#include <algorithm>
#include <sched.h>
#include <sys/resource.h>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zorcast {

int usableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void returnFreedMemoryPromptly() {
#if defined(__GLIBC__)
    // The defaults, fixed: setting them stops glibc from raising them.
    constexpr int blockBytes = 128 * 1024;
    ::mallopt(M_MMAP_THRESHOLD, blockBytes);
    ::mallopt(M_TRIM_THRESHOLD, blockBytes);
#endif
}

void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    constexpr int keptBytes = 4 * 1024 * 1024;
    constexpr int mappedFromBytes = 4 * 1024 * 1024;
    ::mallopt(M_TRIM_THRESHOLD, keptBytes);
    ::mallopt(M_MMAP_THRESHOLD, mappedFromBytes);
#endif
}

void openAsManyFilesAsAllowed() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace zorcast
