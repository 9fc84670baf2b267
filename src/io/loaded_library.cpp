#include "io/loaded_library.h"

#include <dlfcn.h>

namespace zorcast {

LoadedLibrary::LoadedLibrary(const char* soname) {
    handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = ::dlerror();
        problem_ = why != nullptr ? why : std::string(soname) + " cannot be loaded";
    }
}

void* LoadedLibrary::symbol(const char* name) {
    if (handle_ == nullptr) return nullptr;
    ::dlerror();
    void* found = ::dlsym(handle_, name);
    if (found == nullptr && problem_.empty()) problem_ = std::string("the library has no ") + name;
    return found;
}

}  // namespace zorcast
