#include "io/loaded_library.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorcast {
namespace {

// The C library's mathematics, bound as the optional features' libraries are.
struct MathLibrary {
    LoadedLibrary library{"libm.so.6"};
#define MATH_FUNCTIONS(X) \
    X(library, sqrt)      \
    X(library, hypot)
    MATH_FUNCTIONS(ZORCAST_LOADED_FUNCTION)

    MathLibrary() { MATH_FUNCTIONS(ZORCAST_BIND_LOADED_FUNCTION) }
#undef MATH_FUNCTIONS
};

TEST(LoadedLibrary, AListBindsEachFunctionByItsOwnName) {
    const MathLibrary math;
    ASSERT_TRUE(math.library.usable()) << math.library.problem();
    EXPECT_EQ(math.sqrt(2.25), 1.5);
    EXPECT_EQ(math.hypot(3.0, 4.0), 5.0);
}

TEST(LoadedLibrary, SaysWhatIsMissing) {
    LoadedLibrary absent("libzorcast-absent.so.1");
    EXPECT_FALSE(absent.usable());
    EXPECT_NE(absent.problem().find("libzorcast-absent.so.1"), std::string::npos) << absent.problem();

    LoadedLibrary math("libm.so.6");
    double (*missing)(double) = nullptr;
    math.bind(missing, "zorcast_no_such_function");
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(math.usable());
    EXPECT_EQ(math.problem(), "the library has no zorcast_no_such_function");
}

}  // namespace
}  // namespace zorcast
