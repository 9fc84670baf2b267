// Every test program starts in a home of its own, made in the build folder:
// what the user fetched, kept or configured is never seen. The XDG folders
// are left unset, so they follow from that home as they do for a user who
// sets none. A test that needs other folders sets them itself.
#include <cstdlib>

namespace {

[[maybe_unused]] const bool homeIsTheTests = [] {
    setenv("HOME", ZORCAST_TEST_HOME, 1);
    unsetenv("XDG_CACHE_HOME");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("NO_COLOR");
    return true;
}();

}  // namespace
