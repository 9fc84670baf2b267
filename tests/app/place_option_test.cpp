#include "app/place_option.h"

#include "support/command_line_run.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorcast {
namespace {

using testing::BatchRun;

// The prefix excerpt and Liberia, whose 5L begins texts that are no calls.
std::string prefixFileWithLiberia() {
    return testing::ScratchFolder::readFile(std::string(ZORCAST_TEST_DATA) + "/cty_excerpt.dat") +
           "Liberia:                  35:  46:  AF:    6.50:     9.50:     0.0:  EL:\n"
           "    5L,5M,6Z,A8,D5,EL;\n";
}

struct PlaceCase {
    std::string text;
    const char* readAs;  // nullptr: refused as a usage error
    const char* nameOrSaying;  // the entity of a call (empty for none), or what the refusal says
    float latitude, longitude;
};

// Coordinates with their letters before or after the numbers, locators of
// every length, calls of a portable area, and the texts that only begin
// like a prefix: each to its place, or refused in one sentence.
TEST(PlaceOption, EachTextToItsPlaceOrRefused) {
    const PlaceCase cases[] = {
        {"N51.5 W0.1", "coordinates", "", 51.5f, 0.1f},
        {"51.5N 0.1W", "coordinates", "", 51.5f, 0.1f},
        {"n51.5,e0.1", "coordinates", "", 51.5f, -0.1f},
        {"S 33.9, E 151.2", "coordinates", "", -33.9f, -151.2f},
        {"N35\xc2\xb0" "42' E139\xc2\xb0" "42'", "coordinates", "", 35.7f, -139.7f},
        {"35.7N,139.7E", "coordinates", "", 35.7f, -139.7f},
        {"W0.1 N51.5", nullptr, "only letters, digits and /", 0, 0},  // latitude comes first
        {"N51.5", nullptr, "only letters, digits and /", 0, 0},
        {"N91 W0", nullptr, "only letters, digits and /", 0, 0},
        {"nan,0", nullptr, "only letters, digits and /", 0, 0},
        {"5l.5,0.1", nullptr, "only letters, digits and /", 0, 0},
        {"5L2AB", "callsign", "LIBERIA", 6.5f, 9.5f},
        {"JO01,", nullptr, "only letters, digits and /", 0, 0},
        {"JO 01", nullptr, "only letters, digits and /", 0, 0},
        {"JO01", "locator", "", 51.5f, -1.0f},
        {"JO01ab", "locator", "", 51.0625f, -0.0416667f},
        {"JO01ab12", "locator", "", 51.0521f, -0.0125f},
        {"JO01ab12cd", "locator", "", 51.050608f, -0.0092014f},
        {"JO01ab12c", nullptr, "is no locator: a locator has 4, 6, 8 or 10 characters", 0, 0},
        {"JO01ab12cdx", nullptr, "is no locator", 0, 0},
        {"JO0", "callsign", "JAPAN", 36.8f, -138.2f},  // a prefix of the Shinetsu area; a note says more
        // A portable call lands where the plain call of its area does.
        {"VE3ABC/VE8", "callsign", "CANADA", 62.5f, 114.5f},
        {"VE8ABC", "callsign", "CANADA", 62.5f, 114.5f},
        {"VE2ABC/VY0", "callsign", "CANADA", 63.7f, 68.5f},
        {"VE3ABC", "callsign", "CANADA", 45.0f, 79.5f},
        {"KH6ABC/W6", "callsign", "UNITED STATES", 37.0f, 120.0f},
        {"W6", "callsign", "UNITED STATES", 37.0f, 120.0f},
        // Control characters, whatever follows them.
        {std::string("JA1ABC\0", 7), nullptr, "--to \"JA1ABC?\" holds a control character", 0, 0},
        {std::string("\0JO01", 5), nullptr, "holds a control character", 0, 0},
        {"JA1\x1b[2J", nullptr, "holds a control character", 0, 0},
        {"35.7N\t139.7E", nullptr, "holds a control character", 0, 0},
        {"\tJO01\r", "locator", "", 51.5f, -1.0f},  // blanks around a pasted value are none of it
    };
    testing::ScratchFolder folder;
    folder.write("cty.dat", prefixFileWithLiberia());
    Request line;
    line.ctyFile = "cty.dat";
    for (const PlaceCase& c : cases) {
        CtyLookup cty(line);
        PlaceOption place;
        const std::optional<Failure> failure = readPlaceOption("--to", "JO01", c.text, cty, place);
        if (c.readAs == nullptr) {
            ASSERT_TRUE(failure.has_value()) << c.text;
            EXPECT_EQ(failure->status, 2) << c.text;
            EXPECT_EQ(failure->parameter, "to") << c.text;
            EXPECT_NE(failure->sentence.find(c.nameOrSaying), std::string::npos) << failure->sentence;
            EXPECT_EQ(failure->sentence.find('\n'), std::string::npos) << failure->sentence;
            continue;
        }
        ASSERT_FALSE(failure.has_value()) << c.text << ": " << failure->sentence;
        EXPECT_STREQ(place.readAs, c.readAs) << c.text;
        EXPECT_EQ(place.entityName.value_or(""), c.nameOrSaying) << c.text;
        EXPECT_NEAR(place.point.latitude, c.latitude, 1e-4) << c.text;
        EXPECT_NEAR(place.point.longitude, c.longitude, 1e-4) << c.text;
    }
}

// The same through the program: the lettered coordinates go where they say,
// a text that only begins like a prefix is one sentence and status 2.
TEST(PlaceOption, TheProgramTakesCoordinatesAndRefusesLookalikes) {
    BatchRun batch;
    batch.folder.write("cty.dat", prefixFileWithLiberia());
    batch.run({"forecast", "--to", "N51.5 W0.1", "--cty", "cty.dat"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("RADIO PATH FROM MY STATION TO N51.5 W0.1\r\n"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("TO  51.5  .1 \r\n"), std::string::npos) << batch.out;
    for (const char* lookalike : {"5l.5,0.1", "nan,0"}) {
        batch.run({"forecast", "--from", lookalike, "--to", "JO01", "--cty", "cty.dat"});
        EXPECT_EQ(batch.status, 2) << lookalike;
        EXPECT_EQ(batch.out, "") << lookalike;
        EXPECT_EQ(batch.err, "zorcast: --from must be LAT,LON (latitude -90 to 90, longitude -360 to 360), as "
                             "35.7N,139.7E, or a locator such as FN31pr or a callsign or prefix, which has only "
                             "letters, digits and /, not \"" + std::string(lookalike) + "\"; see zorcast forecast --help.\n");
    }
    // A prefix that could be the start of a locator is the prefix, and a note says so.
    batch.run({"forecast", "--to", "JO0", "--cty", "cty.dat", "--format", "csv"});
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err, "zorcast: --to JO0 is read as a prefix of JAPAN; a locator has 4, 6, 8 or 10 characters.\n");
}

}  // namespace
}  // namespace zorcast
