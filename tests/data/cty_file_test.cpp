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
    EXPECT_EQ(table.entities.size(), 19u);
    const CallCase cases[] = {
        {"JA1ABC", "JAPAN", 35.7f, -139.7f},                // the longest prefix, JA, in its call area
        {"ja1abc", "JAPAN", 35.7f, -139.7f},                // in any case
        {"7N4XYZ", "JAPAN", 34.7f, -133.0f},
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
        {"KH6ABC", "UNITED STATES", 37.0f, 120.0f},         // no KH6 in the excerpt: K fits, area 6
        {"XX9ABC", nullptr, 0, 0},
        {"JA", "JAPAN", 36.40f, -138.38f},                  // a whole prefix, without a digit
        {"NOWHERE", nullptr, 0, 0},                         // a word is no call of the N prefix
        {"JAPAN", nullptr, 0, 0},
        {"", nullptr, 0, 0},
        {"/P", nullptr, 0, 0},
        // A single digit after the call stands for its call area.
        {"UA3ABC/9", "ASIATIC RUSSIA", 56.5f, -70.0f},
        {"RA9ABC/1", "EUROPEAN RUSSIA", 60.0f, -33.0f},
        {"UA1ABC/2", "KALININGRAD", 54.72f, -20.52f},
        {"ZL1ABC/7", "CHATHAM ISLANDS", -43.85f, 176.48f},
        {"ZL1ABC", "NEW ZEALAND", -41.83f, -173.27f},
        // An entity's own prefix is a prefix even where its list leaves it out.
        {"UA", "EUROPEAN RUSSIA", 53.65f, -41.37f},
        {"IT9", "SICILY", 37.50f, -14.00f},
        {"FT/G", "GLORIOSO ISLANDS", -11.55f, -47.28f},
        // The file's version marker is no callsign.
        {"VERSION", nullptr, 0, 0},
        // Inside a large country, the centre of the call area.
        {"K2ABC", "UNITED STATES", 41.5f, 74.5f},
        {"W6ABC", "UNITED STATES", 37.0f, 120.0f},
        {"VE7XY", "CANADA", 50.0f, 123.0f},
        {"VA3XY", "CANADA", 45.0f, 79.5f},
        {"VY1XY", "CANADA", 61.0f, 135.0f},
        {"VK3ABC", "AUSTRALIA", -37.0f, -144.5f},
        {"VK6ABC", "AUSTRALIA", -31.95f, -115.86f},  // the file's own position wins
        {"JA8ABC", "JAPAN", 43.1f, -142.5f},
        {"UA3ABC", "EUROPEAN RUSSIA", 55.8f, -37.6f},
        {"UA0ABC", "ASIATIC RUSSIA", 58.0f, -110.0f},
        {"PY2ABC", "BRAZIL", -22.0f, 48.5f},
        {"BY1ABC", "CHINA", 39.9f, -116.4f},
        {"DL1ABC", "FED. REP. OF GERMANY", 51.00f, -10.00f},  // no areas of its own
        // A portable area prefix names its call area as the plain call would.
        {"VE3ABC/VE8", "CANADA", 62.5f, 114.5f},
        {"VE2ABC/VY0", "CANADA", 63.7f, 68.5f},
        {"KH6ABC/W6", "UNITED STATES", 37.0f, 120.0f},
        {"UA9", "ASIATIC RUSSIA", 56.5f, -70.0f},
        // Texts that only begin with a prefix have no call's shape.
        {"N51.5 W0.1", nullptr, 0, 0},
        {"NAN,0", nullptr, 0, 0},
        {"JO01,", nullptr, 0, 0},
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

TEST(CtyFile, ExactCallsMobilesAndTheWaeList) {
    const CtyTable table = excerpt();
    EXPECT_TRUE(isExactCall(table, "GB22GM"));
    EXPECT_TRUE(isExactCall(table, "rp70nm"));
    EXPECT_FALSE(isExactCall(table, "VERSION"));
    EXPECT_FALSE(isExactCall(table, "JO01"));
    for (const char* call : {"DL1ABC/MM", "dl1abc/am", "W1AW/MM"}) EXPECT_TRUE(isMaritimeOrAeronauticalMobile(call)) << call;
    for (const char* call : {"DL1ABC/M", "DL1ABC/P", "MM0ABC"}) EXPECT_FALSE(isMaritimeOrAeronauticalMobile(call)) << call;
    bool sicilySeen = false;
    for (const CtyEntity& entity : table.entities) {
        if (entity.name == "SICILY") {
            sicilySeen = true;
            EXPECT_TRUE(entity.waeOnly);
            EXPECT_EQ(entity.prefix, "IT9");
        } else {
            EXPECT_FALSE(entity.waeOnly) << entity.name;
        }
    }
    EXPECT_TRUE(sicilySeen);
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
