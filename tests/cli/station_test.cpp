#include "support/command_line_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zorcast {
namespace {

// The operator's own files in a folder of the test's own.
class ConfigFolder {
public:
    ConfigFolder() {
        const char* before = std::getenv("XDG_CONFIG_HOME");
        previous_ = before != nullptr ? before : "";
        ::setenv("XDG_CONFIG_HOME", (folder_.path() / "config").c_str(), 1);
    }
    ~ConfigFolder() { ::setenv("XDG_CONFIG_HOME", previous_.c_str(), 1); }
    std::string station() const {
        return testing::ScratchFolder::readFile((folder_.path() / "config/zorcast/ZOR_QTH.DAT").string());
    }

private:
    testing::ScratchFolder folder_;
    std::string previous_;
};

TEST(Station, KeptOnceAndUsedFromAnyFolder) {
    const ConfigFolder config;
    testing::BatchRun batch;
    std::filesystem::remove(batch.folder.path() / "ZOR_QTH.DAT");
    batch.run({"station", "--name", "W0ZOR, MINNEAPOLIS MN", "--at", "EN34", "--time-zone", "-6", "--daylight", "1"},
              false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(config.station(), "W0ZOR, MINNEAPOLIS MN\n44.5,93\n-6\n1\n");
    batch.run({"forecast", "--to", "JO01"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("RADIO PATH FROM W0ZOR, MINNEAPOLIS MN TO JO01"), std::string::npos);
    batch.run({"station"}, false);
    EXPECT_NE(batch.out.find("W0ZOR, MINNEAPOLIS MN\n  44.5, 93 (degrees, north and west positive)"), std::string::npos)
        << batch.out;
    // A field given alone changes that field; the others stay.
    batch.run({"station", "--at", "44.98N,93.27W"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(config.station(), "W0ZOR, MINNEAPOLIS MN\n44.98,93.27\n-6\n1\n");
    // The current folder's station still comes first there, and the run says so.
    batch.folder.write("ZOR_QTH.DAT", testing::myStationFile);
    batch.run({"station", "--daylight", "0"}, false);
    EXPECT_EQ(batch.status, 0);
    EXPECT_NE(batch.err.find("the ZOR_QTH.DAT of this folder still comes first here"), std::string::npos);
    batch.run({"forecast", "--to", "JO01"});
    EXPECT_NE(batch.out.find("RADIO PATH FROM MY STATION TO JO01"), std::string::npos);
}

TEST(Station, ANewStationNeedsEveryField) {
    const ConfigFolder config;
    testing::BatchRun batch;
    batch.run({"station", "--name", "X"}, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("a new station needs --name, --at, --time-zone and --daylight"), std::string::npos);
    batch.run({"station", "--name", "X", "--at", "nowhere", "--time-zone", "0", "--daylight", "0"}, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("--at must be LAT,LON"), std::string::npos) << batch.err;
    batch.run({"station", "--name", "X", "--at", "JO01", "--time-zone", "15", "--daylight", "0"}, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("--time-zone must be a number of hours from -12 to 14"), std::string::npos);
    EXPECT_EQ(config.station(), "");
}

}  // namespace
}  // namespace zorcast
