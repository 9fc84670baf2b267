#include "io/whole_file.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorcast {
namespace {

using testing::ScratchFolder;

// The names the folder holds, in no particular order.
std::vector<std::string> namesIn(const ScratchFolder& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

void writeText(const WholeFile& file, const std::string& text) {
    ASSERT_EQ(::write(file.fd(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

// Until it is whole the new document has no name: the folder holds the old
// file and nothing else, and a document given up leaves nothing behind.
TEST(WholeFile, ADocumentOnTheWayHasNoNameBesideTheFile) {
    ScratchFolder folder;
    folder.write("out.json", "old\n");
    {
        WholeFile given(folder.path() / "out.json");
        ASSERT_GE(given.fd(), 0);
        EXPECT_FALSE(given.direct());
        writeText(given, "half of a new one");
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"out.json"});
    }
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"out.json"});
    EXPECT_EQ(folder.read("out.json"), "old\n");

    WholeFile file("out.json");
    writeText(file, "new\n");
    EXPECT_EQ(folder.read("out.json"), "old\n");
    ASSERT_TRUE(file.finish()) << file.error();
    EXPECT_EQ(folder.read("out.json"), "new\n");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"out.json"});
}

// A new file takes the mode the umask leaves; a replaced one keeps its own.
TEST(WholeFile, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsMode) {
    ScratchFolder folder;
    const mode_t previous = ::umask(027);
    WholeFile fresh("fresh.svg");
    writeText(fresh, "<svg/>\n");
    ASSERT_TRUE(fresh.finish());
    ::umask(previous);
    struct stat status {};
    ASSERT_EQ(::stat("fresh.svg", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    ASSERT_EQ(::chmod("fresh.svg", 0604), 0);
    WholeFile again("fresh.svg");
    writeText(again, "<svg></svg>\n");
    ASSERT_TRUE(again.finish());
    ASSERT_EQ(::stat("fresh.svg", &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0604u);
    EXPECT_EQ(folder.read("fresh.svg"), "<svg></svg>\n");
}

// A folder that cannot be written in refuses the document at once and says why.
TEST(WholeFile, AFolderThatCannotBeWrittenInSaysWhy) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
    ScratchFolder folder;
    std::filesystem::create_directory("shut");
    ASSERT_EQ(::chmod("shut", 0500), 0);
    WholeFile file("shut/out.json");
    EXPECT_LT(file.fd(), 0);
    EXPECT_EQ(file.error(), EACCES);
    EXPECT_FALSE(file.finish());
    EXPECT_TRUE(std::filesystem::is_empty("shut"));
}

}  // namespace
}  // namespace zorcast
