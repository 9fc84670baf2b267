#pragma once

#include <string>

namespace zorcast {

// A shared library opened at run time, when a command first needs it, so
// that the commands that do not use it start without loading it (and all
// that it loads in its turn). It is never closed: what it started
// (threads, handlers) may outlive the object that opened it.
class LoadedLibrary {
public:
    // Opens the library by its soname ("libcurl.so.4").
    explicit LoadedLibrary(const char* soname);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Sets the function pointer to the library's function of that name;
    // a missing one leaves the library unusable, and problem() says which.
    template <typename Function>
    void bind(Function*& pointer, const char* name) {
        pointer = reinterpret_cast<Function*>(symbol(name));
    }
    // Whether the library and every function bound from it were found.
    bool usable() const { return problem_.empty(); }
    // Why it is not: "libcurl.so.4: cannot open shared object file".
    const std::string& problem() const { return problem_; }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string problem_;
};

}  // namespace zorcast
