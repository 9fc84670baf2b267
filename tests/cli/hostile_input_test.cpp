// Data files and places as a careless or hostile hand gives them: each is
// refused with the line that is wrong, and none fills the memory.
#include "support/command_line_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorcast {
namespace {

const std::string testData = ZORCAST_TEST_DATA;
const std::string cty = testData + "/cty_excerpt.dat";
constexpr const char* outlookHead =
    ":Product: 27-day Space Weather Outlook Table 27DO.txt\n#   UTC      Radio Flux   Planetary   Largest\n";

struct Expected {
    int status;
    std::string message;  // a part of what stands on standard error
};

void expectRun(testing::BatchRun& batch, const std::vector<std::string>& arguments, const Expected& expected,
               bool withWeather = true) {
    batch.run(arguments, withWeather);
    EXPECT_EQ(batch.status, expected.status) << arguments.back() << ": " << batch.err;
    EXPECT_NE(batch.err.find(expected.message), std::string::npos) << batch.err;
    if (expected.status != 0) {
        EXPECT_EQ(batch.out, "");
    }
}

TEST(HostileOutlook, OnlyDaysThatExistInOrderAndInRange) {
    struct Case {
        std::string rows;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"2026 Feb 28 142 8 3\n2026 Mar 01 140 5 2\n", {0, ""}},
        {"2028 Feb 29 142 8 3\n", {0, ""}},
        {"2026 Feb 27 142 8 3\n2026 Feb 31 140 5 2\n", {1, "line 4 gives 2026 Feb 31, a day the calendar does not have"}},
        {"2100 Feb 29 142 8 3\n", {1, "line 3 gives 2100 Feb 29, outside the years 1969 to 2068"}},
        {"1968 Dec 31 142 8 3\n", {1, "line 3 gives 1968 Dec 31, outside the years 1969 to 2068"}},
        {"2026 Dec 22 436 8 3\n", {1, "line 3 gives a radio flux of 436, above 435"}},
        {"2026 Dec 22 142 8 3\n2026 Dec 22 140 5 2\n", {1, "line 4 gives 2026 Dec 22, which does not come after"}},
        {"2026 Dec 23 142 8 3\n2026 Dec 22 140 5 2\n", {1, "line 4 gives 2026 Dec 22, which does not come after"}},
        {"2026 Dec 31 142 8 3\n2027 Jan 01 140 5 2\n", {0, ""}},
        {"2026 Dec 22 142 8 3\n2026 Dec 24 140 5 2\n", {1, "line 4 gives 2026 Dec 24, not the day after the line before it"}},
        {"2026 Feb 28 142 8 3\n2026 Mar 02 140 5 2\n", {1, "line 4 gives 2026 Mar 02, not the day after"}},
        {"2028 Feb 28 142 8 3\n2028 Mar 01 140 5 2\n", {1, "line 4 gives 2028 Mar 01, not the day after"}},
        {"2026 Dec 31 142 8 3\n2027 Jan 02 140 5 2\n", {1, "line 4 gives 2027 Jan 02, not the day after"}},
        {"20260 Dec 22 142 8 3\n", {1, "line 3 is no day of the outlook"}},
    };
    for (const Case& c : cases) {
        testing::BatchRun batch;
        batch.folder.write("27DO.txt", outlookHead + c.rows);
        expectRun(batch, {"outlook", "--outlook", "27DO.txt", "--to", "JO01", "--activity", "2"}, c.expected, false);
    }
}

TEST(HostileFiles, NoLineOver64KAndNoFileOver1MB) {
    testing::BatchRun batch;
    batch.folder.write("long_line.txt", std::string(10 * 1024 * 1024, '7') + "\n");
    // Files of good short lines, each a little over the size.
    std::string outlook = outlookHead;
    while (outlook.size() <= 1024 * 1024) outlook += "# a comment line of the outlook, kept short\n";
    batch.folder.write("many_lines.txt", outlook);
    std::string prefixes = "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n";
    while (prefixes.size() <= 1024 * 1024) prefixes += "    =G4AAA,=G4AAB,=G4AAC,=G4AAD,=G4AAE,\n";
    batch.folder.write("many_prefixes.dat", prefixes + "    G;\n");
    const Expected tooLong{1, "line 1 is longer than 65536 characters"};
    const Expected tooLarge{1, "is larger than 1 MB"};
    for (const std::string file : {"/dev/zero", "long_line.txt", "many_lines.txt"}) {
        const Expected& expected = file == "many_lines.txt" ? tooLarge : tooLong;
        expectRun(batch, {"outlook", "--outlook", file, "--to", "JO01", "--activity", "2"}, expected, false);
    }
    for (const std::string file : {"/dev/zero", "long_line.txt", "many_prefixes.dat"}) {
        const Expected& expected = file == "many_prefixes.dat" ? tooLarge : tooLong;
        expectRun(batch, {"forecast", "--cty", file, "--to", "K1ABC"}, expected);
    }
}

TEST(HostileFiles, APrefixFilesPositionsLieOnTheGlobe) {
    const std::string entity = "England:                  14:  27:  EU:   52.77:     1.47:     0.0:  G:\n";
    for (const std::string alias : {"G<999/0>", "G<0/181>", "G<-90.5/0>"}) {
        testing::BatchRun batch;
        batch.folder.write("cty.dat", entity + "    " + alias + ";\n");
        expectRun(batch, {"forecast", "--cty", "cty.dat", "--to", "G4ABC"},
                  {1, "line 2 gives " + alias + " a position outside latitude -90 to 90 and longitude -180 to 180"});
    }
    testing::BatchRun batch;
    batch.folder.write("cty.dat", entity + "    G<51.5/0.1>;\n");
    expectRun(batch, {"forecast", "--cty", "cty.dat", "--to", "G4ABC", "--format", "csv"}, {0, ""});
}

TEST(HostilePlaces, LocatorsWithBlanksOrACharacterAmiss) {
    struct Case {
        std::string place;
        Expected expected;
        std::string readAs;  // in the json, when taken
    };
    const std::vector<Case> cases = {
        {"JO01 ", {0, ""}, "locator"},
        {" JO01", {0, ""}, "locator"},
        {"IO91w", {2, "--to IO91w is no locator: a locator has 4, 6, 8 or 10 characters"}, ""},
        {"FN31p", {2, "--to FN31p is no locator"}, ""},
        {"JO01A", {2, "--to JO01A is no locator"}, ""},
        {"FN31pr4", {2, "--to FN31pr4 is no locator"}, ""},
        {"GB50SSB", {0, ""}, "callsign"},
        {"JA1ABC", {0, ""}, "callsign"},
    };
    for (const Case& c : cases) {
        testing::BatchRun batch;
        expectRun(batch, {"forecast", "--cty", cty, "--to", c.place, "--format", "json"}, c.expected);
        if (!c.readAs.empty()) {
            EXPECT_NE(batch.out.find("\"read_as\": \"" + c.readAs + "\""), std::string::npos) << c.place;
        }
    }
}

// The svg report holds its charts until the picture's height is known: a
// path list too long for any picture is refused before anything is written.
TEST(HostileFiles, AnSvgReportOfTooManyChartsIsRefused) {
    for (const int destinations : {1000, 1001}) {
        testing::BatchRun batch;
        std::string list;
        for (int i = 0; i < destinations; ++i) list += "PLACE " + std::to_string(i) + "," + std::to_string(i % 90) + ",10\n";
        batch.folder.write("ZOR_PATH.DAT", list);
        batch.run({"report", "--format", "svg"});
        if (destinations == 1000) {
            EXPECT_EQ(batch.status, 0) << batch.err;
            EXPECT_TRUE(batch.out.ends_with("</svg>\n"));
        } else {
            EXPECT_EQ(batch.status, 1);
            EXPECT_EQ(batch.out, "");
            EXPECT_NE(batch.err.find("the svg report draws at most 1000 charts"), std::string::npos) << batch.err;
        }
    }
}

}  // namespace
}  // namespace zorcast
