#include "data/cty_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zorcast {
namespace {

CtyTable excerpt() {
    std::ifstream file(std::string(ZORCAST_TEST_DATA) + "/cty_excerpt.dat");
    CtyReading reading = readCtyFile(file);
    EXPECT_EQ(reading.problem, "");
    return reading.table;
}

struct CallCase {
    const char* call;
    const char* entity;  // nullptr: no entity
    float latitude, longitude;
};

TEST(CtyFile, ResolvesCallsAndPrefixesTheWayOperatorsExpect) {
    const CtyTable table = excerpt();
    EXPECT_EQ(table.entities.size(), 7u);
    const CallCase cases[] = {
        {"JA1ABC", "JAPAN", 36.40f, -138.38f},              // the longest prefix: JA
        {"ja1abc", "JAPAN", 36.40f, -138.38f},              // in any case
        {"7N4XYZ", "JAPAN", 36.40f, -138.38f},
        {"JA1ZZZ", "JAPAN", 35.68f, -139.77f},              // an exact callsign with a position of its own
        {"VK9", "AUSTRALIA", -23.70f, -132.33f},            // VK9L needs its L: VK is the longest that fits
        {"VK9LX", "LORD HOWE ISLAND", -31.55f, -159.08f},
        {"VK6ABC", "AUSTRALIA", -31.95f, -115.86f},         // a prefix's own position, zones and all around it
        {"VK2XY", "AUSTRALIA", -33.87f, -151.21f},
        {"EA8/DL1ABC", "CANARY ISLANDS", 28.32f, 15.85f},   // portable: the shorter part says where
        {"DL1ABC/EA8", "CANARY ISLANDS", 28.32f, 15.85f},
        {"DL1ABC/P", "FED. REP. OF GERMANY", 51.00f, -10.00f},  // an operating suffix says nothing
        {"EA8/EA1XYZ", "SPAIN", 40.32f, 3.43f},             // an exact entry wins over the portable rule
        {"W1AW/KH6", "UNITED STATES", 37.53f, 91.67f},
        {"KH6ABC", "UNITED STATES", 37.53f, 91.67f},        // no KH6 in the excerpt: K fits
        {"XX9ABC", nullptr, 0, 0},
        {"JA", "JAPAN", 36.40f, -138.38f},                  // a whole prefix, without a digit
        {"NOWHERE", nullptr, 0, 0},                         // a word is no call of the N prefix
        {"JAPAN", nullptr, 0, 0},
        {"", nullptr, 0, 0},
        {"/P", nullptr, 0, 0},
    };
    for (const CallCase& c : cases) {
        const std::optional<NamedPlace> place = placeOfCall(table, c.call);
        if (c.entity == nullptr) {
            EXPECT_FALSE(place.has_value()) << c.call;
            continue;
        }
        ASSERT_TRUE(place.has_value()) << c.call;
        EXPECT_EQ(place->name, c.entity) << c.call;
        EXPECT_EQ(place->latitude, c.latitude) << c.call;
        EXPECT_EQ(place->longitude, c.longitude) << c.call;
    }
}

TEST(CtyFile, AMalformedFileSaysWhere) {
    struct {
        const char* file;
        const char* problem;
    } cases[] = {
        {"", "it holds no entity"},
        {"Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n    JA,JE", "it ends inside the prefixes of JAPAN"},
        {"Japan: 25: 45: AS: north: -138.38: -9.0: JA:\n    JA;\n",
         "line 1 is no entity line (name, zones, continent, latitude, longitude, time offset and prefix, each ended "
         "by a colon)"},
        {"Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n    JA;\nnot an entity\n",
         "line 3 is no entity line (name, zones, continent, latitude, longitude, time offset and prefix, each ended "
         "by a colon)"},
        {"Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n    =JA1X<35/>;\n", "line 2 holds a prefix that cannot be read"},
    };
    for (const auto& c : cases) {
        std::istringstream file(c.file);
        EXPECT_EQ(readCtyFile(file).problem, c.problem) << c.file;
    }
}

}  // namespace
}  // namespace zorcast
