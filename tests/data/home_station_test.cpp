#include "data/home_station.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zorcast {
namespace {

struct StationCase {
    const char* what;
    const char* file;
    HomeStation station;
};

class HomeStationTest : public ::testing::TestWithParam<StationCase> {};

TEST_P(HomeStationTest, ReadsTheFiveFields) {
    std::istringstream in(GetParam().file);
    const HomeStationReading reading = readHomeStation(in);
    const HomeStation& expected = GetParam().station;
    EXPECT_EQ(reading.problem, "") << GetParam().what;
    EXPECT_EQ(reading.station.name, expected.name);
    EXPECT_EQ(reading.station.latitude, expected.latitude);
    EXPECT_EQ(reading.station.longitude, expected.longitude);
    EXPECT_EQ(reading.station.timeZoneOffset, expected.timeZoneOffset);
    EXPECT_EQ(reading.station.daylightOffset, expected.daylightOffset);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, HomeStationTest,
    ::testing::Values(
        StationCase{"pair on one line", "MY STATION\n44.5,100\n-5\n1\n", {"MY STATION", 44.5f, 100, -5, 1}},
        StationCase{"pair on two lines", "MY STATION\n44.5\n100\n-5\n1\n", {"MY STATION", 44.5f, 100, -5, 1}},
        StationCase{"name taken whole", "  W0ZOR, \"THE SHACK\", MN\n44.5,100\n-5\n1",
                    {"  W0ZOR, \"THE SHACK\", MN", 44.5f, 100, -5, 1}},
        StationCase{"south and east", "CAPE TOWN\r\n-33.9,-18.4\r\n2\r\n0\r\n", {"CAPE TOWN", -33.9f, -18.4f, 2, 0}},
        StationCase{"all on the second line", "X\n1 2 3 4\nnot read", {"X", 1, 2, 3, 4}},
        StationCase{"blank lines between", "X\n\n 1,\n\n2\n3\n\n4\n", {"X", 1, 2, 3, 4}},
        StationCase{"lone CR line ends", "W0ZOR, MINNEAPOLIS MN\r44.98,93.27\r-6\r1\r",
                    {"W0ZOR, MINNEAPOLIS MN", 44.98f, 93.27f, -6, 1}},
        StationCase{"the edges of the globe", "X\n-90,360\n0\n0\n", {"X", -90, 360, 0, 0}},
        StationCase{"a locator for the place", "W0ZOR\nEN34\n-6\n1\n", {"W0ZOR", 44.5f, 93.0f, -6, 1}},
        StationCase{"a six-character locator", "W0ZOR\r\nen34ax\r\n-6\r\n1\r\n",
                    {"W0ZOR", 44.9791679f, 93.9583359f, -6, 1}},
        StationCase{"India, half an hour", "VU2\n12.97,-77.59\n5.5\n0\n", {"VU2", 12.97f, -77.59f, 5.5f, 0}},
        StationCase{"Newfoundland", "VO1\n47.56,52.71\n-3.5\n1\n", {"VO1", 47.56f, 52.71f, -3.5f, 1}},
        StationCase{"Nepal, a quarter hour", "9N1\n27.7,-85.3\n5.75\n0\n", {"9N1", 27.7f, -85.3f, 5.75f, 0}},
        StationCase{"Lord Howe Island's half hour of daylight time", "VK2\n-31.55,-159.08\n10.5\n.5\n",
                    {"VK2", -31.55f, -159.08f, 10.5f, .5f}},
        StationCase{"a byte-order mark in front", "\xEF\xBB\xBFW0ZOR\n44.5,100\n-6\n1\n",
                    {"W0ZOR", 44.5f, 100, -6, 1}}));

struct ProblemCase {
    const char* file;
    const char* problem;
};

class HomeStationProblemTest : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(HomeStationProblemTest, NamesWhatIsWrong) {
    std::istringstream in(GetParam().file);
    EXPECT_EQ(readHomeStation(in).problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HomeStationProblemTest,
    ::testing::Values(ProblemCase{"", "it is empty"}, ProblemCase{"X\n", "it ends before the latitude"},
                      ProblemCase{"X\n44.5\n", "it ends before the longitude"},
                      ProblemCase{"X\n44.5,100\n-5\n", "it ends before the daylight offset"},
                      ProblemCase{"X\n44.5,100\nEST\n1\n",
                                  "line 3 holds \"EST\" where the time-zone offset must stand as a number"},
                      ProblemCase{"X\r44.5,100\rEST\r1\r",
                                  "line 3 holds \"EST\" where the time-zone offset must stand as a number"},
                      ProblemCase{"X\n91,100\n-5\n1\n",
                                  "line 2 holds the latitude 91, which is not from -90 to 90 degrees"},
                      ProblemCase{"X\n44.5\n\n-361\n-5\n1\n",
                                  "line 4 holds the longitude -361, which is not from -360 to 360 degrees"},
                      ProblemCase{"X\n44.5,100\n-5\n99999\n",
                                  "line 4 holds the daylight offset 99999, which is not whole or quarter hours "
                                  "from -32768 to 32767"},
                      // A zone is whole or quarter hours; anything between is not rounded but refused.
                      ProblemCase{"X\n44.5,100\n5.6\n0\n",
                                  "line 3 holds the time-zone offset 5.6, which is not whole or quarter hours "
                                  "from -32768 to 32767"},
                      ProblemCase{"X\n44.5,100\n-5\n1.1\n",
                                  "line 4 holds the daylight offset 1.1, which is not whole or quarter hours "
                                  "from -32768 to 32767"}));

}  // namespace
}  // namespace zorcast
