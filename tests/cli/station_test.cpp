#include "support/child_process.h"
#include "support/command_line_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// A zone as it is given, as it is kept and as the local time of 0:00 UTC in
// March, when no daylight time is in force.
struct ZoneCase {
    const char* timeZone;
    const char* daylight;
    const char* kept;  // the offsets' lines of the file
    const char* localMidnight;
    const char* localMidnightHours;  // as the machine formats give it
};

class StationZoneTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(StationZoneTest, KeptExactlyAndShownWithItsMinutes) {
    const ZoneCase& c = GetParam();
    const ConfigFolder config;
    testing::BatchRun batch;
    std::filesystem::remove(batch.folder.path() / "ZOR_QTH.DAT");
    batch.run({"station", "--name", "X", "--at", "JO01", "--time-zone", c.timeZone, "--daylight", c.daylight}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(config.station(), std::string("X\n51.5,-1\n") + c.kept);
    batch.run({"forecast", "--to", "EN34"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find(std::string("           0:00   ") + c.localMidnight + "      "), std::string::npos)
        << batch.out;
    batch.run({"forecast", "--to", "EN34", "--format", "json"});
    EXPECT_NE(batch.out.find(std::string("\"utc_hour\": 0, \"local_hour\": ") + c.localMidnightHours + ","),
              std::string::npos)
        << batch.out;
}

INSTANTIATE_TEST_SUITE_P(
    Zones, StationZoneTest,
    ::testing::Values(ZoneCase{"5.5", "0", "5.5\n0\n", " 5:30", "5.5"},
                      ZoneCase{"-3.5", "1", "-3.5\n1\n", "20:30", "20.5"},
                      ZoneCase{"5.75", "0", "5.75\n0\n", " 5:45", "5.75"},
                      ZoneCase{"14", "0", "14\n0\n", "14:00", "14"}, ZoneCase{"-12", "0", "-12\n0\n", "12:00", "12"},
                      ZoneCase{"10.5", "0.5", "10.5\n0.5\n", "10:30", "10.5"},
                      ZoneCase{"-6", "1.5", "-6\n1.5\n", "18:00", "18"}, ZoneCase{"+1", "2", "1\n2\n", " 1:00", "1"}));

// What a station run refuses, as a usage error, keeping the station there.
struct RefusedCase {
    std::vector<std::string> arguments;
    const char* said;
};

class StationRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StationRefusedTest, KeepsTheStationThere) {
    const ConfigFolder config;
    testing::BatchRun batch;
    batch.run({"station", "--name", "X", "--at", "JO01", "--time-zone", "5.5", "--daylight", "0"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::string kept = config.station();
    std::vector<std::string> arguments = {"station"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    batch.run(arguments, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find(GetParam().said), std::string::npos) << batch.err;
    EXPECT_EQ(config.station(), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, StationRefusedTest,
    ::testing::Values(
        RefusedCase{{"--time-zone", "5.6"}, "--time-zone must be whole or quarter hours (as 5.5 or 5.75), not \"5.6\""},
        RefusedCase{{"--time-zone", "-3.6"}, "--time-zone must be whole or quarter hours"},
        RefusedCase{{"--daylight", "1.1"}, "--daylight must be whole or quarter hours"},
        RefusedCase{{"--daylight", "2.25"}, "--daylight must be a number of hours from 0 to 2"},
        // A name the reader would not take back whole.
        RefusedCase{{"--name", std::string(70000, 'X')},
                    "would not read back (line 1 is longer than 65536 characters)"},
        RefusedCase{{"--name", "\xEF\xBB\xBFW0ZOR"}, "would not read back (the name would read back as \"W0ZOR\")"}));

// Many runs at once, each changing one field: every change is there at the end.
TEST(Station, WritersAtOnceTakeTurnsAndLoseNoChange) {
    const ConfigFolder config;
    testing::BatchRun batch;
    batch.run({"station", "--name", "OLD", "--at", "0,0", "--time-zone", "0", "--daylight", "0"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::vector<std::vector<std::string>> changes = {
        {"station", "--name", "NEW"}, {"station", "--at", "10,20"}, {"station", "--time-zone", "5.5"},
        {"station", "--daylight", "1"}};
    const int quiet = ::open("/dev/null", O_WRONLY);
    std::vector<std::unique_ptr<testing::ChildProcess>> writers;
    for (int round = 0; round < 30; ++round) {
        for (const std::vector<std::string>& change : changes) {
            writers.push_back(std::make_unique<testing::ChildProcess>(
                change, testing::ChildProcess::Options::withOutput(quiet)));
        }
    }
    for (const std::unique_ptr<testing::ChildProcess>& writer : writers) {
        EXPECT_EQ(writer->wait(), 0) << writer->errors();
    }
    ::close(quiet);
    EXPECT_EQ(config.station(), "NEW\n10,20\n5.5\n1\n");
}

}  // namespace
}  // namespace zorcast
