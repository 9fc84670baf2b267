#include "cli/run_command_line.h"

#include "support/command_line_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace zorcast {
namespace {

using testing::BatchRun;
using testing::JsonChecker;
using testing::readCsv;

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
    EXPECT_NE(batch.out.find("TO  35.7 -139.7 \r\n"), std::string::npos);  // the centre of the JA1 area
    batch.run({"forecast", "--to", "JA1ABC", "--to-name", "OM TARO", "--from", "EA8/DL1ABC", "--cty", excerpt});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("RADIO PATH FROM CANARY ISLANDS TO OM TARO\r\n"), std::string::npos);
    // A valid locator stays a locator.
    batch.run({"forecast", "--to", "JO01", "--cty", excerpt});
    EXPECT_NE(batch.out.find("TO JO01\r\n"), std::string::npos);
    batch.run({"map", "--from", "VK6ABC", "--cty", excerpt, "--step", "10", "--hour", "0", "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("\"from\": {\"name\": \"AUSTRALIA\", \"latitude\": -31.95, \"longitude\": -115.86, "
                             "\"longitude_east\": 115.86, \"read_as\": \"callsign\"}"),
              std::string::npos);
}

// A place is read in one order: coordinates (signed, or with their
// hemispheres' letters), an exact call of the prefix file, a locator of 4, 6
// or 8 characters, then a callsign or prefix; json says which reading it took.
TEST(CallsignPlaces, OneOrderOfReading) {
    struct Case {
        const char* text;
        const char* readAs;
        const char* name;  // the end's name as the json gives it
        float latitude, longitude;
    };
    const Case cases[] = {
        {"35.7,-139.7", "coordinates", "35.7,-139.7", 35.7f, -139.7f},
        {"35.7N,139.7E", "coordinates", "35.7N,139.7E", 35.7f, -139.7f},
        {"35.7N 139.7E", "coordinates", "35.7N 139.7E", 35.7f, -139.7f},
        {"33.9S,151.2E", "coordinates", "33.9S,151.2E", -33.9f, -151.2f},
        {"35\xc2\xb0" "42'N 139\xc2\xb0" "42'E", "coordinates", "35\xc2\xb0" "42'N 139\xc2\xb0" "42'E", 35.7f, -139.7f},
        {"40.7n 74w", "coordinates", "40.7n 74w", 40.7f, 74.0f},
        {"GB22GM", "callsign", "ENGLAND", 52.77f, 1.47f},     // an exact call shaped like a locator
        {"RP70NM", "callsign", "PHILIPPINES", 13.0f, -122.0f},
        {"FN31pr", "locator", "FN31pr", 41.729f, 72.708f},
        {"FN31pr45", "locator", "FN31pr45", 41.7313f, 72.7125f},  // the centre of the extended square
        {"JO01ab12", "locator", "JO01ab12", 51.0521f, -0.0125f},
        {"JA8ABC", "callsign", "JAPAN", 43.1f, -142.5f},
    };
    for (const Case& c : cases) {
        BatchRun batch;
        batch.run({"forecast", "--to", c.text, "--cty", excerpt, "--format", "json"});
        ASSERT_EQ(batch.status, 0) << c.text << ": " << batch.err;
        const std::size_t to = batch.out.find("\"to\": {");
        ASSERT_NE(to, std::string::npos);
        const std::string end = batch.out.substr(to, batch.out.find('}', to) - to);
        EXPECT_NE(end.find(std::string("\"read_as\": \"") + c.readAs + "\""), std::string::npos) << c.text << ": " << end;
        EXPECT_NE(end.find(std::string("\"name\": \"") + c.name + "\""), std::string::npos) << c.text << ": " << end;
        const auto number = [&](const char* key) {
            const std::size_t at = end.find(std::string("\"") + key + "\": ");
            return at == std::string::npos ? 999.0f : std::stof(end.substr(at + std::string(key).size() + 4));
        };
        EXPECT_NEAR(number("latitude"), c.latitude, 0.001) << c.text;
        EXPECT_NEAR(number("longitude"), c.longitude, 0.001) << c.text;
    }
}

// What cannot be a place, and a six-character text that could be a call too.
TEST(CallsignPlaces, MobilesTyposAndTwoReadings) {
    BatchRun batch;
    for (const char* mobile : {"DL1ABC/MM", "W1AW/AM"}) {
        batch.run({"forecast", "--to", mobile, "--cty", excerpt});
        EXPECT_EQ(batch.status, 2) << mobile;
        EXPECT_NE(batch.err.find("is a station at sea or in the air, which has no fixed place; give its position with "
                                 "--to LAT,LON or a locator"),
                  std::string::npos)
            << batch.err;
    }
    for (const char* none : {"VERSION", "95N,10E", "35.7N,139.7"}) {
        batch.run({"forecast", "--to", none, "--cty", excerpt});
        EXPECT_EQ(batch.status, 2) << none;
    }
    // JO01AB is a locator and, by the JO prefix, a call of Japan: the locator is taken and a note says so.
    batch.run({"forecast", "--to", "JO01AB", "--cty", excerpt, "--format", "csv"});
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.err, "zorcast: --to JO01AB is read as a locator; as a callsign it would be JAPAN.\n");
    batch.run({"forecast", "--to", "JO01", "--cty", excerpt, "--format", "csv"});
    EXPECT_EQ(batch.err, "");
}

TEST(CallsignPlaces, AnUnknownCallOrABadFileIsSaidInOneSentence) {
    BatchRun batch;
    batch.run({"forecast", "--to", "XX9ABC", "--cty", excerpt});
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("--to must be LAT,LON (latitude -90 to 90, longitude -360 to 360), as 35.7N,139.7E, or a "
                             "locator such as JO01 or a callsign or prefix of " + excerpt + ", not \"XX9ABC\""),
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

namespace zorcast {
namespace {

const std::string outlook = std::string(ZORCAST_TEST_DATA) + "/outlook_27do.txt";

// The geomagnetic field from the A index on the bulletin reader's scale.
std::string fieldFor(float a) {
    return a < 8 ? "5" : a < 16 ? "4" : a < 30 ? "3" : a < 50 ? "2" : a < 100 ? "1" : "0";
}

// Hours as runs, as the outlook writes them.
std::string runs(const std::vector<int>& hours) {
    std::string text;
    for (std::size_t i = 0; i < hours.size();) {
        std::size_t end = i;
        while (end + 1 < hours.size() && hours[end + 1] == hours[end] + 1) ++end;
        char run[16];
        std::snprintf(run, sizeof run, end == i ? "%02d" : "%02d-%02d", hours[i], hours[end]);
        text += (text.empty() ? "" : " ") + std::string(run);
        i = end + 1;
    }
    return text;
}

// 27 days of the outlook are 27 single forecasts with those days' figures.
TEST(Outlook, EveryDayIsTheForecastOfItsFigures) {
    BatchRun batch;
    batch.run({"outlook", "--outlook", outlook, "--to", "JO01", "--activity", "2", "--format", "csv"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    const std::vector<std::vector<std::string>> days = readCsv(batch.out);
    ASSERT_EQ(days.size(), 28u);
    const float bandMHz[] = {1.9f, 3.65f, 5.36f, 7.1f, 10.12f, 14.17f, 18.12f, 21.22f, 24.94f, 28.85f, 50.2f};
    for (std::size_t d = 1; d < days.size(); ++d) {
        const std::vector<std::string>& day = days[d];
        const float flux = std::stof(day[1]);
        BatchRun single;
        single.run({"forecast", "--flux", flux < 65 ? "65" : day[1], "--a-index", day[3], "--k-index", day[4],
                    "--activity", "2", "--field", fieldFor(std::stof(day[3])), "--date", day[0], "--to", "JO01",
                    "--format", "csv"},
                   false);
        ASSERT_EQ(single.status, 0) << single.err;
        const std::vector<std::vector<std::string>> hours = readCsv(single.out);
        EXPECT_EQ(day[2], flux < 65 ? "yes" : "no");
        EXPECT_EQ(day[5], fieldFor(std::stof(day[3])));
        EXPECT_EQ(day[6], hours[1][11]) << day[0];  // the quality percent
        float bestFot = 0;
        int bestHour = 0;
        std::vector<std::vector<int>> usable(11);
        for (std::size_t h = 1; h < hours.size(); ++h) {
            const float low = std::stof(hours[h][14]);
            const float fot = std::stof(hours[h][17]);
            if (fot > bestFot) {
                bestFot = fot;
                bestHour = static_cast<int>(h) - 1;
            }
            for (std::size_t b = 0; b < 11; ++b) {
                if (bandMHz[b] >= low && bandMHz[b] <= fot) usable[b].push_back(static_cast<int>(h) - 1);
            }
        }
        EXPECT_EQ(std::stof(day[7]), bestFot) << day[0];
        EXPECT_EQ(day[8], std::to_string(bestHour)) << day[0];
        for (std::size_t b = 0; b < 11; ++b) EXPECT_EQ(day[9 + b], runs(usable[b])) << day[0] << " band " << b;
    }
    // The text has a line a day, and says when a flux was raised to the model's floor.
    batch.run({"outlook", "--outlook", outlook, "--to", "JO01", "--activity", "2"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(std::count(batch.out.begin(), batch.out.end(), '\n'), 29);
    EXPECT_TRUE(batch.out.starts_with("OUTLOOK FROM MY STATION TO JO01\n"));
    EXPECT_NE(batch.out.find("01/10/27  FLUX  64* A  30"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find("* THE OUTLOOK'S FLUX WAS BELOW 65"), std::string::npos);
    batch.run({"outlook", "--outlook", outlook, "--to", "JO01", "--activity", "2", "--format", "json"}, false);
    EXPECT_TRUE(JsonChecker(batch.out).valid());
    batch.run({"outlook", "--outlook", outlook, "--to", "JO01", "--activity", "2", "--format", "svg", "--band",
               "20m"},
              false);
    EXPECT_EQ(std::count_if(batch.out.begin(), batch.out.end(), [](char c) { return c == '\n'; }) > 27 * 24, true);
    // Coloured by where the band stands, as the title says, and the note of a raised flux only where one was.
    EXPECT_NE(batch.out.find(">20m BAND FROM MY STATION TO JO01</text>"), std::string::npos);
    EXPECT_NE(batch.out.find("BEST (BAND LOW TO FOT)"), std::string::npos);
    EXPECT_NE(batch.out.find("* THE OUTLOOK'S FLUX WAS BELOW 65"), std::string::npos);
    batch.folder.write("HIGH.TXT", "2026 Dec 22     142           8          3\n2026 Dec 23     140           5          2\n");
    batch.run({"outlook", "--outlook", "HIGH.TXT", "--to", "JO01", "--activity", "2", "--format", "svg"}, false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out.find("THE OUTLOOK'S FLUX WAS BELOW 65"), std::string::npos);
}

TEST(Outlook, AMalformedTableIsRefusedWholeWithItsLine) {
    BatchRun batch;
    std::string table = testing::ScratchFolder::readFile(outlook);
    table.insert(table.find("2027 Jan 01"), "2027 Jab 01     110           8          3\n");
    batch.folder.write("27DO.txt", table);
    batch.run({"outlook", "--outlook", "27DO.txt", "--to", "JO01", "--activity", "2"}, false);
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "");
    EXPECT_EQ(batch.err, "zorcast: the outlook 27DO.txt is not usable: line 20 is no day of the outlook (year, "
                         "month, day, radio flux, A index, Kp index); nothing was written.\n");
    batch.run({"outlook", "--outlook", outlook, "--to", "JO01"}, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("give the solar activity with --activity"), std::string::npos);
}

}  // namespace
}  // namespace zorcast
