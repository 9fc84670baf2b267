#include "io/spool_file.h"

#include "support/file_size_limit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace zorcast {
namespace {

struct Spooled {
    std::uint64_t offset;
    std::string text;
};

// Lines of every length up to 200 bytes, and one longer than what is held,
// come back whole in any order, whether they wait in memory or in the file.
TEST(SpoolFile, GivesBackEveryTextInAnyOrderOnBothSidesOfWhatIsHeld) {
    SpoolFile spool;
    ASSERT_TRUE(spool.ready());
    std::vector<Spooled> texts;
    std::uint64_t total = 0;
    for (int i = 0; total < 3 * SpoolFile::heldBytes; ++i) {
        std::string text = std::to_string(i) + std::string(static_cast<std::size_t>(i % 200), 'a' + i % 26) + "\n";
        if (i == 5000) text = std::string(SpoolFile::heldBytes + 10, 'L');
        texts.push_back({spool.append(text), text});
        total += text.size();
    }
    EXPECT_EQ(spool.size(), total);
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        ASSERT_EQ(spool.read(it->offset, it->text.size()), it->text) << it->offset;
    }
    EXPECT_TRUE(spool.ready());
}

// A disk that fills up once the held text must go to it says so.
TEST(SpoolFile, TellsOfAFileThatCannotTakeWhatIsNoLongerHeld) {
    SpoolFile spool;
    ASSERT_TRUE(spool.ready());
    const testing::FileSizeLimit limit(4096);
    const std::string line(100, 'x');
    for (std::size_t appended = 0; appended < 2 * SpoolFile::heldBytes && spool.ready(); appended += line.size()) {
        spool.append(line);
    }
    EXPECT_FALSE(spool.ready());
    EXPECT_NE(spool.error(), 0);
}

TEST(SpoolFile, IsNotReadyWithoutAScratchFolder) {
    const char* previous = std::getenv("TMPDIR");
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", "/nonexistent/zorcast-scratch", 1);
    SpoolFile spool;
    if (previous != nullptr) {
        ::setenv("TMPDIR", kept.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    EXPECT_FALSE(spool.ready());
    EXPECT_NE(spool.error(), 0);
}

}  // namespace
}  // namespace zorcast
