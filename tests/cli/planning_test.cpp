#include "cli/run_command_line.h"

#include "support/command_line_run.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

using testing::BatchRun;
using testing::JsonChecker;

// Every output names the long path as such; the short path is the default.
TEST(LongPath, EveryOutputSaysSo) {
    struct {
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {{"forecast", "--to", "51.5,.1", "--to-name", "LONDON", "--long-path"},
         "RADIO PATH FROM MY STATION TO LONDON (LONG PATH)\r\n"},
        {{"forecast", "--to", "51.5,.1", "--to-name", "LONDON", "--long-path", "--format", "csv"},
         "MY STATION,LONDON (LONG PATH),44.5,100,51.5,0.1,224,20586,"},
        {{"forecast", "--to", "51.5,.1", "--to-name", "LONDON", "--long-path", "--format", "json"},
         "\"path\": \"LONG PATH\""},
        {{"forecast", "--to", "51.5,.1", "--to-name", "LONDON", "--long-path", "--format", "bands"},
         "BANDS FROM MY STATION TO LONDON (LONG PATH), 03/21/90"},
        {{"forecast", "--to", "51.5,.1", "--to-name", "LONDON", "--long-path", "--format", "svg"},
         "RADIO PATH FROM MY STATION TO LONDON (LONG PATH)"},
        {{"report", "--long-path", "--format", "summary"}, "LONDON (LONG PATH)       224 DEG  20586 MI"},
        {{"map", "--long-path", "--step", "10", "--hour", "3", "--format", "svg"}, "FOT (LONG PATH) FROM MY STATION"},
        {{"map", "--long-path", "--step", "10", "--hour", "3", "--format", "terminal"}, "03Z FOT LONG PATH MHz:"},
    };
    for (const auto& c : cases) {
        BatchRun batch;
        batch.run(c.arguments);
        ASSERT_EQ(batch.status, 0) << batch.err;
        EXPECT_NE(batch.out.find(c.says), std::string::npos) << c.arguments[0] << ": " << batch.out.substr(0, 400);
    }
    BatchRun json;
    json.run({"forecast", "--to", "JO01", "--long-path", "--format", "json"});
    EXPECT_TRUE(JsonChecker(json.out).valid());
    BatchRun shortWay;
    shortWay.run({"forecast", "--to", "51.5,.1", "--format", "json"});
    EXPECT_EQ(shortWay.out.find("LONG PATH"), std::string::npos);
}

// The long way round is its own forecast: another distance, another quality, other hours.
TEST(LongPath, IsWorkedOverTheLongArc) {
    BatchRun shortWay;
    shortWay.run({"forecast", "--to", "51.5,.1", "--format", "csv"});
    BatchRun longWay;
    longWay.run({"forecast", "--to", "51.5,.1", "--format", "csv", "--long-path"});
    ASSERT_EQ(longWay.status, 0) << longWay.err;
    EXPECT_NE(shortWay.out, longWay.out);
    EXPECT_NE(longWay.out.find(",224,20586,33130,104.47,RELATIVELY POOR,"), std::string::npos) << longWay.out;
}

TEST(LongPath, TakesNoValue) {
    BatchRun batch;
    EXPECT_EQ(batch.run({"forecast", "--to", "JO01", "--long-path=yes"}).status, 2);
    EXPECT_NE(batch.err.find("--long-path takes no value"), std::string::npos);
}

}  // namespace
}  // namespace zorcast

namespace zorcast {
namespace {

const std::string excerpt = std::string(ZORCAST_TEST_DATA) + "/cty_excerpt.dat";

TEST(CallsignPlaces, TakeTheEntitysPlaceAndName) {
    BatchRun batch;
    batch.run({"forecast", "--to", "JA1ABC", "--cty", excerpt});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("RADIO PATH FROM MY STATION TO JAPAN\r\n"), std::string::npos);
    EXPECT_NE(batch.out.find("TO  36.4 -138.38 \r\n"), std::string::npos);
    batch.run({"forecast", "--to", "JA1ABC", "--to-name", "OM TARO", "--from", "EA8/DL1ABC", "--cty", excerpt});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("RADIO PATH FROM CANARY ISLANDS TO OM TARO\r\n"), std::string::npos);
    // A valid locator stays a locator.
    batch.run({"forecast", "--to", "JO01", "--cty", excerpt});
    EXPECT_NE(batch.out.find("TO JO01\r\n"), std::string::npos);
    batch.run({"map", "--from", "VK6ABC", "--cty", excerpt, "--step", "10", "--hour", "0", "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("\"from\": {\"name\": \"AUSTRALIA\", \"latitude\": -31.95, \"longitude\": -115.86}"),
              std::string::npos);
}

TEST(CallsignPlaces, AnUnknownCallOrABadFileIsSaidInOneSentence) {
    BatchRun batch;
    batch.run({"forecast", "--to", "XX9ABC", "--cty", excerpt});
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("--to must be LAT,LON (latitude -90 to 90, longitude -360 to 360) or a locator such as "
                             "JO01 or a callsign or prefix of " + excerpt + ", not \"XX9ABC\""),
              std::string::npos)
        << batch.err;
    batch.run({"forecast", "--to", "JA1ABC", "--cty", "NO-SUCH.DAT"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "zorcast: cannot read the prefix file NO-SUCH.DAT (No such file or directory); give --cty "
                         "FILE, a cty.dat of the CT format.\n");
    batch.folder.write("BAD.DAT", "Japan: 25: 45: AS: 36.40: -138.38: -9.0: JA:\n    JA,JE");
    batch.run({"forecast", "--to", "JA1ABC", "--cty", "BAD.DAT"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(batch.err.find("the prefix file BAD.DAT is not usable: it ends inside the prefixes of JAPAN"),
              std::string::npos);
    EXPECT_EQ(batch.run({"report", "--cty", excerpt}).status, 2);
}

}  // namespace
}  // namespace zorcast
