#include "cli/run_command_line.h"

#include "support/command_line_run.h"
#include "text/utf8_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorcast {
namespace {

using testing::BatchRun;
using testing::JsonChecker;

const std::vector<std::string> weather = {"--activity", "2", "--field", "4", "--date", "03/21/90"};

// A bulletin's figures that no real message can hold are misreadings: exit 1, one sentence.
TEST(BulletinFigures, OutOfRangeIsAFileError) {
    struct {
        const char* bulletin;
        const char* said;
    } cases[] = {
        {"Solar flux 500 and estimated planetary A-index 5. The estimated planetary K-index at 1800 UTC on 1 May was 2.",
         "gives solar flux 500, which is not from 65 to 435; check the file or give --flux."},
        {"Solar flux 64 and estimated planetary A-index 5. The estimated planetary K-index at 1800 UTC on 1 May was 2.",
         "gives solar flux 64, which is not from 65 to 435"},
        {"Solar flux 150 and estimated planetary A-index 450. The planetary K-index at 1800 UTC on 1 May was 2.",
         "gives A index 450, which is not from 0 to 400; check the file or give --a-index."},
        {"Solar flux 150 and estimated planetary A-index 5. The planetary K-index at 1800 UTC on 1 May was 12.",
         "gives K index 12, which is not from 0 to 9; check the file or give --k-index."},
        {"Solar flux 0x96 and estimated planetary A-index 5. The planetary K-index at 1800 UTC on 1 May was 2.",
         "gives solar flux as 0x96, which is no plain number; check the file or give --flux."},
        {"Solar flux 150 and estimated planetary A-index 5. The planetary K-index at 1800 UTC on 1 May was -2.",
         "gives K index as -2, which is no plain number; check the file or give --k-index."},
    };
    for (const auto& c : cases) {
        BatchRun batch;
        batch.folder.write("wwv.txt", c.bulletin);
        std::vector<std::string> arguments = {"forecast", "--bulletin", "wwv.txt", "--to", "JO01"};
        arguments.insert(arguments.end(), weather.begin(), weather.end());
        batch.run(arguments, false);
        EXPECT_EQ(batch.status, 1) << c.bulletin;
        EXPECT_NE(batch.err.find(std::string("zorcast: the bulletin wwv.txt ") + c.said), std::string::npos)
            << batch.err;
        EXPECT_EQ(batch.out, "");
    }
    // An option wins over the misread figure, which then does not matter.
    BatchRun batch;
    batch.folder.write("wwv.txt", cases[0].bulletin);
    std::vector<std::string> arguments = {"forecast", "--bulletin", "wwv.txt", "--flux", "150", "--to", "JO01"};
    arguments.insert(arguments.end(), weather.begin(), weather.end());
    EXPECT_EQ(batch.run(arguments, false).status, 0) << batch.err;
}

TEST(Places, BeyondTheGlobeAreUsageErrors) {
    for (const char* place : {"91,0", "-90.5,0", "0,360.5", "0,-1600000000", "45,"}) {
        BatchRun batch;
        EXPECT_EQ(batch.run({"forecast", "--to", place}).status, 2) << place;
        EXPECT_NE(batch.err.find("--to must be LAT,LON (latitude -90 to 90, longitude -360 to 360)"),
                  std::string::npos)
            << batch.err;
        EXPECT_EQ(batch.run({"forecast", "--from", place, "--to", "JO01"}).status, 2) << place;
    }
    BatchRun batch;
    EXPECT_EQ(batch.run({"forecast", "--to", "90,360"}).status, 0) << batch.err;
    EXPECT_EQ(batch.run({"forecast", "--to", "-90,-360"}).status, 0) << batch.err;
}

TEST(Places, APathListRecordBeyondTheGlobeStopsTheList) {
    BatchRun batch;
    batch.folder.write("ZOR_PATH.DAT", "LONDON,51.5,.1\nNOWHERE,91,0\nTOKYO,35.7,-139.7\n");
    batch.run({"report", "--format", "summary"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "zorcast: the path list ZOR_PATH.DAT stops short: line 2 holds the latitude 91 of NOWHERE, "
                         "which is not from -90 to 90 degrees; 1 destination was forecast before it.\n");
    batch.folder.write("ZOR_PATH.DAT", "FAR EAST,10,-400\n");
    batch.run({"report"});
    EXPECT_NE(batch.err.find("line 1 holds the longitude -400 of FAR EAST, which is not from -360 to 360 degrees"),
              std::string::npos)
        << batch.err;
}

TEST(Places, AHomeStationBeyondTheGlobeIsRefused) {
    BatchRun batch;
    batch.folder.write("ZOR_QTH.DAT", "MY STATION\n44.5,1600000000\n-5\n1\n");
    batch.run({"forecast", "--to", "JO01"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.err, "zorcast: the home-station file ZOR_QTH.DAT is not usable: line 2 holds the longitude "
                         "1600000000, which is not from -360 to 360 degrees.\n");
}

TEST(Dates, OnlyRealDatesAreTaken) {
    for (const char* date : {"13/01/00", "02/30/99", "02/29/99", "00/10/90", "04/31/90", "garbage", "1/2/3",
                             "03/21/1990", "03-21-90", "1990-02-30", "2100-02-29", "2069-01-01", "1968-12-31",
                             "1990-7-4", "1990-07-04T00:00"}) {
        BatchRun batch;
        std::vector<std::string> arguments = {"forecast", "--to", "JO01", "--date", date};
        EXPECT_EQ(batch.run(arguments).status, 2) << date;
        EXPECT_NE(batch.err.find("--date must be a date of the calendar as MM/DD/YY or YYYY-MM-DD, not \""),
                  std::string::npos);
    }
    // ISO 8601, as people write dates too.
    for (const auto& [iso, shown] : {std::pair{"1990-07-04", "07/04/90"}, std::pair{"2000-02-29", "02/29/00"},
                                     std::pair{"2026-12-23", "12/23/26"}}) {
        BatchRun batch;
        batch.run({"forecast", "--to", "JO01", "--date", iso});
        EXPECT_EQ(batch.status, 0) << batch.err;
        EXPECT_NE(batch.out.find(std::string(shown) + ": A-INDEX"), std::string::npos) << iso;
    }
    BatchRun batch;
    batch.run({"forecast", "--to", "JO01", "--date", "2/29/00"});
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("02/29/00: A-INDEX"), std::string::npos);
    // An empty date is today's, as in the dialogue.
    EXPECT_EQ(batch.run({"forecast", "--to", "JO01", "--date", ""}).status, 0) << batch.err;
}

TEST(Names, BytesThatAreNoUtf8StillGiveValidJsonAndSvg) {
    BatchRun batch;
    batch.folder.write("ZOR_PATH.DAT", "\"K\xF6LN \xC3\xA9\xE2\x82 \xED\xA0\x80\",50.9,-6.9\n");
    batch.run({"report", "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(JsonChecker(batch.out).valid());
    EXPECT_EQ(validUtf8(batch.out), batch.out);
    EXPECT_NE(batch.out.find("\"K\xEF\xBF\xBDLN \xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""),
              std::string::npos);
    batch.run({"report", "--format", "svg"});
    EXPECT_EQ(validUtf8(batch.out), batch.out);
    // The printer keeps the bytes as they were.
    batch.run({"report"});
    EXPECT_NE(batch.out.find("TO K\xF6LN \xC3\xA9\xE2\x82 \xED\xA0\x80\r\n"), std::string::npos);
}

TEST(Names, ALongNameNeverCutsTheSummaryLine) {
    BatchRun batch;
    const std::string name(2000, 'A');
    batch.folder.write("ZOR_PATH.DAT", name + ",51.5,.1\n");
    batch.run({"report", "--format", "summary"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out.substr(0, 2000), name);
    EXPECT_NE(batch.out.find(" 55 %  FOT "), std::string::npos);
    EXPECT_TRUE(batch.out.ends_with(" UTC\n"));
}

TEST(Messages, QuoteOnlyAShortPartOfABadText) {
    BatchRun batch;
    const std::string huge(1000000, 'X');
    batch.run({"forecast", "--to", huge});
    EXPECT_EQ(batch.status, 2);
    EXPECT_LT(batch.err.size(), 400u);
    EXPECT_NE(batch.err.find("not \"" + std::string(40, 'X') + "...\""), std::string::npos);
    batch.folder.write("ZOR_PATH.DAT", "LONDON," + huge + ",.1\n");
    batch.run({"report"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_LT(batch.err.size(), 300u);
}

TEST(Outputs, AnInputIsNeverAnOutput) {
    BatchRun batch;
    batch.folder.write("wwv.txt", "Solar flux 150 and estimated planetary A-index 5.");
    const std::string list = batch.folder.read("ZOR_PATH.DAT");
    struct {
        std::vector<std::string> arguments;
        const char* what;
    } cases[] = {
        {{"report", "--output", "ZOR_PATH.DAT"}, "the path list"},
        {{"report", "--output", "./ZOR_QTH.DAT"}, "the home-station file"},
        {{"forecast", "--to", "JO01", "--output", "ZOR_QTH.DAT"}, "the home-station file"},
        {{"report", "--bulletin", "wwv.txt", "--output", "wwv.txt"}, "the bulletin"},
    };
    for (const auto& c : cases) {
        batch.run(c.arguments);
        EXPECT_EQ(batch.status, 2) << c.what;
        EXPECT_NE(batch.err.find(std::string(" is ") + c.what + " the run reads"), std::string::npos) << batch.err;
    }
    EXPECT_EQ(batch.folder.read("ZOR_PATH.DAT"), list);
}

// The A index takes the range a bulletin's may have, 0 to 400, as every
// other figure takes its own.
TEST(Outputs, TheAIndexHasTheBulletinsRange) {
    BatchRun batch;
    for (const std::string& a : {std::string(39, '9'), std::string("340282346638528859811704183484516925440"),
                                std::string("400.5"), std::string("-1")}) {
        batch.run({"forecast", "--to", "JO01", "--a-index", a});
        EXPECT_EQ(batch.status, 2) << a;
        EXPECT_NE(batch.err.find("--a-index must be a number from 0 to 400"), std::string::npos) << batch.err;
    }
    batch.run({"forecast", "--to", "JO01", "--a-index", "400", "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(JsonChecker(batch.out).valid());
}

}  // namespace
}  // namespace zorcast

namespace zorcast {
namespace {

// What a command cannot do without is named before any file is read: in a
// folder with no home station, the missing option is the usage error.
TEST(UsageBeforeFiles, TheMissingOptionIsNamedFirst) {
    struct Case {
        std::vector<std::string> arguments;
        const char* named;
    };
    const Case cases[] = {
        {{"outlook", "--activity", "2", "--to", "JO01"}, "outlook needs --outlook FILE"},
        {{"outlook", "--outlook", "27DO.txt", "--activity", "2"}, "outlook needs --to PLACE"},
        {{"forecast", "--flux", "150"}, "forecast needs --to PLACE"},
        {{"forecast", "--to", "JO01", "--flux", "150"}, "no bulletin is given or kept; give the day's figures"},
        {{"report", "--flux", "150", "--a-index", "5"}, "or run zorcast fetch to keep NOAA's"},
        {{"map", "--bulletin", "wwv.txt", "--hour", "25"}, "--hour must be a UTC hour"},
    };
    for (const Case& c : cases) {
        testing::BatchRun batch;
        std::filesystem::remove(batch.folder.path() / "ZOR_QTH.DAT");
        batch.run(c.arguments, false);
        EXPECT_EQ(batch.status, 2) << c.named;
        EXPECT_NE(batch.err.find(c.named), std::string::npos) << batch.err;
        EXPECT_EQ(batch.err.find("ZOR_QTH.DAT"), std::string::npos) << batch.err;
    }
}

}  // namespace
}  // namespace zorcast
