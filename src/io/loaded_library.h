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

// A loaded library's functions as one list that names each function once,
// as X(library, function), library being the LoadedLibrary member the
// function comes from:
//     #define ZORCAST_FOO_FUNCTIONS(X) X(library, foo_open) X(library, foo_close)
// Among the members, ZORCAST_FOO_FUNCTIONS(ZORCAST_LOADED_FUNCTION) declares
// each function's pointer, named as the function; in the constructor,
// ZORCAST_FOO_FUNCTIONS(ZORCAST_BIND_LOADED_FUNCTION) binds them all.
#define ZORCAST_LOADED_FUNCTION(library, function) decltype(::function)* function = nullptr;
#define ZORCAST_BIND_LOADED_FUNCTION(library, function) library.bind(function, #function);
