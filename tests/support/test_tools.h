#pragma once

#include <cstdlib>
#include <string>

namespace zorcast::testing {

// Whether a command-line tool that a test drives is on the PATH.
inline bool haveTool(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// `make test` and CI set ZORCAST_REQUIRE_TEST_TOOLS: there a missing tool
// fails the test; elsewhere the test is skipped and says why.
inline bool toolsRequired() { return std::getenv("ZORCAST_REQUIRE_TEST_TOOLS") != nullptr; }

}  // namespace zorcast::testing

// Skips the test when the tool is missing, unless every tool is required.
#define ZORCAST_NEEDS_TOOL(name)                                                                    \
    do {                                                                                            \
        if (!::zorcast::testing::haveTool(name)) {                                                  \
            if (::zorcast::testing::toolsRequired()) FAIL() << "this test needs " << (name);        \
            GTEST_SKIP() << "this test needs " << (name) << ", which is not installed";             \
        }                                                                                           \
    } while (false)
