#include "cli/run_command_line.h"

#include "dialogue/control_loop.h"
#include "support/memory_console.h"
#include "support/command_line_run.h"
#include "support/scratch_folder.h"
#include "support/test_tools.h"

#include <gtest/gtest.h>

#include <cctype>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace zorcast {
namespace {

using testing::BatchRun;
using testing::JsonChecker;
using testing::readCsv;
using testing::ScratchFolder;

TEST(BatchForecast, ReportIsByteEqualToTheDialoguesDeviceReport) {
    BatchRun batch;
    batch.run({"forecast", "--to", "51.5,.1", "--to-name", "LONDON"});
    ASSERT_EQ(batch.status, 0) << batch.err;

    MemoryConsole screen;
    screen.typeLines({"150", "10", "3", "2", "4", "03/21/90", "", "LONDON", "51.5,.1"});
    screen.pressKey('L');
    screen.pressKey('Q');
    ForecastState state;
    std::string problem;
    ASSERT_EQ(runProgram(screen, state, problem), 0);
    EXPECT_EQ(batch.out, batch.folder.read("PRN"));
}

TEST(BatchForecast, CsvReadsBackAsTheTable) {
    BatchRun batch;
    batch.run({"forecast", "--to", "51.5,.1", "--to-name", "LONDON, UK", "--format", "csv"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    BatchRun table;
    table.run({"forecast", "--to", "51.5,.1", "--to-name", "LONDON, UK"});
    const auto records = readCsv(batch.out);
    ASSERT_EQ(records.size(), 25u);
    EXPECT_EQ(records[0].size(), 29u);
    EXPECT_EQ(records[0][26], "from_longitude_east");
    EXPECT_EQ(records[0][28], "greyline");
    EXPECT_EQ(records[0][14], "band_low_mhz");
    EXPECT_EQ(records[0][18], "from_sunrise_utc");
    for (int hour = 0; hour < 24; ++hour) {
        const std::vector<std::string>& r = records[hour + 1];
        ASSERT_EQ(r.size(), 29u);
        EXPECT_EQ(r[26], "-100");  // the home station's 100 W, east positive
        EXPECT_EQ(r[27], "-0.1");
        // 03/21/90, the equinox: the sun rises over London at 06:02 UTC.
        EXPECT_EQ(r[22], "06:02");
        EXPECT_EQ(r[0], "MY STATION");
        EXPECT_EQ(r[1], "LONDON, UK");
        EXPECT_EQ(r[6], "44");
        EXPECT_EQ(r[7], "4268");
        EXPECT_EQ(r[8], "6869");
        EXPECT_EQ(r[9], "104.47");
        EXPECT_EQ(r[10], "RELATIVELY FAIR");
        EXPECT_EQ(r[11], "55");
        EXPECT_EQ(r[12], std::to_string(hour));
        // The report's hour row holds the same four values.
        const std::size_t at = table.out.find("\r\n          " + std::string(hour < 10 ? " " : "") +
                                              std::to_string(hour) + ":00");
        ASSERT_NE(at, std::string::npos);
        const std::string row = table.out.substr(at + 2, 68);
        for (auto [column, field] : {std::pair{29, 14}, {38, 15}, {51, 16}, {63, 17}}) {
            EXPECT_EQ(std::stof(row.substr(column, 5)), std::stof(r[field])) << hour << " " << field;
        }
    }
}

// A name a spreadsheet would run as a formula is written as text; a name
// that is a number, and every figure, stays a number.
TEST(BatchReport, CsvNamesThatLookLikeFormulasStayText) {
    struct NameCase {
        const char* listed;   // as the path list gives it
        const char* written;  // the to_name field read back
    };
    const NameCase cases[] = {
        {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\"=1,2\"", "'=1,2"},
        {"-12.5", "-12.5"},
        {"LONDON-UK", "LONDON-UK"},
    };
    BatchRun batch;
    std::string list;
    for (const NameCase& c : cases) list += std::string(c.listed) + ",-33.9,-18.4\n";
    batch.folder.write("ZOR_PATH.DAT", list);
    batch.run({"report", "--format", "csv"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    const auto records = readCsv(batch.out);
    ASSERT_EQ(records.size(), 1 + 24 * std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::vector<std::string>& row = records[1 + 24 * i];
        EXPECT_EQ(row[0], "MY STATION");
        EXPECT_EQ(row[1], cases[i].written) << cases[i].listed;
        EXPECT_EQ(row[4], "-33.9");
        EXPECT_EQ(row[5], "-18.4");
    }
    // A quoted field keeps RFC 4180's quoting around the guard.
    EXPECT_NE(batch.out.find("\r\nMY STATION,\"'=HYPERLINK(\"\"x\"\")\","), std::string::npos);
}

TEST(BatchForecast, JsonIsValidAndCarriesItsProvenance) {
    BatchRun batch;
    batch.run({"forecast", "--to", "JO01", "--to-name", "A \"QUOTED\"\tNAME", "--format", "json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(JsonChecker(batch.out).valid()) << batch.out;
    EXPECT_NE(batch.out.find("\"version\": \"1.0\""), std::string::npos);
    EXPECT_NE(batch.out.find("\"solar_flux\": 150, \"a_index\": 10, \"k_index\": 3, \"solar_activity\": 2, "
                             "\"geomagnetic_field\": 4, \"date\": \"03/21/90\", \"sunspot_number\": 104.47"),
              std::string::npos);
    EXPECT_NE(batch.out.find("\"A \\\"QUOTED\\\"\\u0009NAME\""), std::string::npos);
    EXPECT_NE(batch.out.find("\"latitude\": 51.5, \"longitude\": -1, \"longitude_east\": 1, \"read_as\": \"locator\"}"),
              std::string::npos);

    BatchRun list;
    list.run({"report", "--format", "json"});
    EXPECT_TRUE(JsonChecker(list.out).valid()) << list.out;
    EXPECT_NE(list.out.find("\"name\": \"HONOLULU, HAWAII\""), std::string::npos);
}

TEST(BatchForecast, BriefJsonIsTheJsonWithoutItsBands) {
    const std::vector<std::string> runs[] = {{"forecast", "--to", "JO01"}, {"report"}};
    for (const std::vector<std::string>& run : runs) {
        std::vector<std::string> arguments = run;
        arguments.insert(arguments.end(), {"--format", "json"});
        BatchRun full;
        full.run(arguments);
        arguments.push_back("--brief");
        BatchRun brief;
        brief.run(arguments);
        ASSERT_EQ(brief.status, 0) << brief.err;
        EXPECT_TRUE(JsonChecker(brief.out).valid()) << brief.out;
        EXPECT_EQ(brief.out.find("\"bands\""), std::string::npos);
        // Each destination as it stands up to the end of its hours, then closed.
        std::string expected;
        for (std::size_t at = 0; at < full.out.size();) {
            const std::size_t hoursEnd = full.out.find("}],\n", full.out.find("\"hours\"", at));
            if (full.out.find("\"hours\"", at) == std::string::npos) {
                expected += full.out.substr(at);
                break;
            }
            expected += full.out.substr(at, hoursEnd + 2 - at) + "}";
            at = full.out.find("]}]}", full.out.find("\"bands\"", hoursEnd)) + 4;
        }
        EXPECT_EQ(brief.out, expected) << run[0];
    }
}

TEST(BatchForecast, BriefGoesWithJsonAlone) {
    for (const char* format : {"report", "csv", "bands", "svg"}) {
        BatchRun batch;
        batch.run({"forecast", "--to", "JO01", "--format", format, "--brief"});
        EXPECT_EQ(batch.status, 2) << format;
        EXPECT_NE(batch.err.find("--brief shortens json alone"), std::string::npos) << batch.err;
        EXPECT_EQ(batch.out, "");
    }
}

// The width and height in a PNG's header.
std::pair<int, int> pngSize(const std::string& png) {
    const auto big = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    return {big(16), big(20)};
}

TEST(BatchForecast, SvgRendersAtItsSize) {
    ZORCAST_NEEDS_TOOL("rsvg-convert");
    BatchRun batch;
    batch.run({"forecast", "--to", "51.5,.1", "--to-name", "LONDON <&>", "--format", "svg", "--output", "chart.svg"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    ASSERT_EQ(std::system("rsvg-convert -o chart.png chart.svg"), 0);
    EXPECT_EQ(pngSize(batch.folder.read("chart.png")), (std::pair<int, int>{800, 560}));

    BatchRun list;
    list.run({"report", "--format", "svg", "--output", "all.svg"});
    ASSERT_EQ(std::system("rsvg-convert -o all.png all.svg"), 0);
    EXPECT_EQ(pngSize(list.folder.read("all.png")), (std::pair<int, int>{800, 3 * 560}));
}

TEST(BatchReport, AppendsEveryDestinationToTheOutputFile) {
    BatchRun batch;
    batch.folder.write("DAILY.TXT", "earlier\f");
    batch.run({"report", "--output", "DAILY.TXT"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out, "");
    const std::string daily = batch.folder.read("DAILY.TXT");
    EXPECT_EQ(daily.substr(0, 8), "earlier\f");
    EXPECT_EQ(std::count(daily.begin(), daily.end(), '\f'), 4);
    EXPECT_NE(daily.find("RADIO PATH FROM MY STATION TO CAPE TOWN\r\n"), std::string::npos);
}

TEST(BatchReport, SummaryRunsFromBestQualityToWorst) {
    BatchRun batch;
    batch.run({"report", "--format", "summary"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    std::vector<int> percents;
    for (std::size_t at = 0; at < batch.out.size(); at = batch.out.find('\n', at) + 1) {
        const std::string line = batch.out.substr(at, batch.out.find('\n', at) - at);
        percents.push_back(std::stoi(line.substr(line.find(" %") - 3, 3)));
        EXPECT_NE(line.find(" MHZ AT "), std::string::npos) << line;
    }
    ASSERT_EQ(percents.size(), 3u);
    EXPECT_TRUE(std::is_sorted(percents.rbegin(), percents.rend()));
}

TEST(BatchBulletin, TakesTheFiguresAndOptionsWin) {
    BatchRun batch;
    const std::string samples = std::string(ZORCAST_TEST_DATA) + "/bulletins/";
    batch.run({"forecast", "--bulletin", samples + "current_wording.txt", "--activity", "1", "--date", "09/18/26",
               "--to", "JO01", "--format", "json"},
              false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    // A 5 with no field word gives a quiet field.
    EXPECT_NE(batch.out.find("\"solar_flux\": 132, \"a_index\": 5, \"k_index\": 2, \"solar_activity\": 1, "
                             "\"geomagnetic_field\": 5"),
              std::string::npos)
        << batch.out;

    batch.run({"forecast", "--bulletin", samples + "older_wording.txt", "--flux", "100", "--to", "JO01", "--format",
               "json"},
              false);
    ASSERT_EQ(batch.status, 0) << batch.err;
    // "quiet to unsettled": the more disturbed end of the range.
    EXPECT_NE(batch.out.find("\"solar_flux\": 100, \"a_index\": 12, \"k_index\": 3, \"solar_activity\": 1, "
                             "\"geomagnetic_field\": 4"),
              std::string::npos)
        << batch.out;
}

// The bulletin and the options merged: an option wins, the field follows
// the A index the run uses (or a worse storm level the message reports),
// the radio blackout level gives the activity where no sentence does, and
// json says where each figure came from.
TEST(BatchBulletin, MergedWithTheOptionsRight) {
    struct Case {
        const char* bulletin;
        std::vector<std::string> options;
        const char* inputs;   // the inputs' figures as json gives them
        const char* sources;  // and their sources
    };
    const Case cases[] = {
        {"quiet_day.txt", {}, "\"solar_flux\": 140, \"a_index\": 4, \"k_index\": 1, \"solar_activity\": 1, "
                              "\"geomagnetic_field\": 5",
         "\"solar_flux\": \"bulletin\", \"a_index\": \"bulletin\", \"k_index\": \"bulletin\", \"solar_activity\": "
         "\"derived\", \"geomagnetic_field\": \"derived\""},
        // --a-index 60 over a quiet bulletin: a major storm, not quiet.
        {"quiet_day.txt", {"--a-index", "60"}, "\"a_index\": 60, \"k_index\": 1, \"solar_activity\": 1, "
                                               "\"geomagnetic_field\": 1",
         "\"a_index\": \"option\", \"k_index\": \"bulletin\", \"solar_activity\": \"derived\", "
         "\"geomagnetic_field\": \"derived\""},
        // G2 occurred: a major storm where the A index of 27 says active; R3: high activity.
        {"storms_g2_r3.txt", {}, "\"solar_flux\": 210, \"a_index\": 27, \"k_index\": 6, \"solar_activity\": 3, "
                                 "\"geomagnetic_field\": 1",
         "\"solar_activity\": \"derived\", \"geomagnetic_field\": \"derived\""},
        // The commonest quiet day's sentence: no storm, low activity.
        {"no_storms_observed.txt", {}, "\"a_index\": 3, \"k_index\": 1, \"solar_activity\": 1, \"geomagnetic_field\": 5",
         "\"solar_activity\": \"derived\", \"geomagnetic_field\": \"derived\""},
        // R4 and G3 in brackets: very high activity, a severe storm where the A index of 37 says minor.
        {"scales_in_brackets.txt", {}, "\"a_index\": 37, \"k_index\": 7, \"solar_activity\": 4, "
                                       "\"geomagnetic_field\": 0",
         "\"solar_activity\": \"derived\", \"geomagnetic_field\": \"derived\""},
        {"storms_g2_r3.txt", {"--field", "4", "--activity", "0"}, "\"solar_activity\": 0, \"geomagnetic_field\": 4",
         "\"solar_activity\": \"option\", \"geomagnetic_field\": \"option\""},
        // The field's own sentence stands, whatever the A index given.
        {"older_wording.txt", {"--a-index", "200"}, "\"a_index\": 200, \"k_index\": 3, \"solar_activity\": 1, "
                                                    "\"geomagnetic_field\": 4",
         "\"solar_activity\": \"bulletin\", \"geomagnetic_field\": \"bulletin\""},
    };
    for (const Case& c : cases) {
        BatchRun batch;
        std::vector<std::string> arguments = {"forecast", "--bulletin", std::string(ZORCAST_TEST_DATA) + "/bulletins/" +
                                                                            c.bulletin, "--to", "JO01", "--format", "json"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        batch.run(arguments, false);
        ASSERT_EQ(batch.status, 0) << c.bulletin << ": " << batch.err;
        EXPECT_NE(batch.out.find(c.inputs), std::string::npos) << c.bulletin << "\n" << batch.out.substr(0, 500);
        EXPECT_NE(batch.out.find(c.sources), std::string::npos) << c.bulletin << "\n" << batch.out.substr(0, 500);
    }
}

TEST(BatchBulletin, MissingFiguresAreNamed) {
    BatchRun batch;
    const std::string samples = std::string(ZORCAST_TEST_DATA) + "/bulletins/";
    batch.run({"forecast", "--bulletin", samples + "no_flux.txt", "--activity", "1", "--to", "JO01"}, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.err, "zorcast: the bulletin " + samples +
                             "no_flux.txt gives no solar flux; give the solar flux with --flux; see zorcast forecast --help.\n");
    batch.run({"forecast", "--bulletin", samples + "no_flux.txt", "--flux", "150", "--to", "JO01"}, false);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.err.find("gives no solar activity; give the solar activity with --activity"), std::string::npos);
    batch.run({"forecast", "--to", "JO01"}, false);
    EXPECT_EQ(batch.err, "zorcast: no bulletin is given or kept; give the day's figures with --flux, --a-index, "
                         "--k-index, --activity and --field, or --bulletin FILE, or run zorcast fetch to keep NOAA's; "
                         "see zorcast forecast --help.\n");
}

TEST(BatchErrors, ExitStatusSaysWhatWentWrong) {
    BatchRun batch;
    EXPECT_EQ(batch.run({"forecast", "--to", "nowhere"}).status, 2);
    EXPECT_NE(batch.err.find("--to must be LAT,LON (latitude -90 to 90, longitude -360 to 360), as 35.7N,139.7E, or a "
                             "locator"),
              std::string::npos);
    EXPECT_EQ(batch.run({"report", "--paths", "NONE.DAT"}).status, 1);
    EXPECT_NE(batch.err.find("cannot read the path list NONE.DAT in "), std::string::npos);
    EXPECT_EQ(batch.run({"report", "--qth", "NONE.DAT"}).status, 1);
    EXPECT_NE(batch.err.find("cannot read the home-station file NONE.DAT"), std::string::npos);
    EXPECT_EQ(batch.run({"forecast", "--to", "1,2", "--output", "/dev/full"}).status, 1);
    EXPECT_EQ(batch.run({"forecast", "--to", "1,2", "--output", "no/such/dir/x"}).status, 1);
    EXPECT_EQ(batch.run({"--version"}, false).out, "zorcast 1.0\n");
    EXPECT_EQ(batch.run({"--help"}, false).status, 0);
    EXPECT_NE(batch.out.find("zorcast forecast --to PLACE"), std::string::npos);
    // Without a home station a forecast between two given places still runs, in UTC.
    std::filesystem::remove(batch.folder.path() / "ZOR_QTH.DAT");
    EXPECT_EQ(batch.run({"forecast", "--from", "FN31pr", "--to", "JO01"}).status, 0) << batch.err;
    EXPECT_NE(batch.out.find("RADIO PATH FROM FN31pr TO JO01"), std::string::npos);
}

// The line of the text that begins with the label.
std::string lineOf(const std::string& text, const std::string& label) {
    const std::size_t at = text.find("\n" + label);
    if (at == std::string::npos) return {};
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST(BatchBands, GridAndRule) {
    BatchRun batch;
    batch.run({"forecast", "--to", "51.5,.1", "--format", "bands"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_NE(batch.out.find("\n20m   "), std::string::npos);
    EXPECT_NE(batch.out.find("## BAND LOW UP TO THE FOT (BEST)"), std::string::npos);
    EXPECT_EQ(batch.out.find('\x1b'), std::string::npos);
    // Each hour's cells, its best band and its light stand under the hour's label.
    const std::string hours = lineOf(batch.out, "      00");
    const std::string best = lineOf(batch.out, "BEST");
    const std::string twenty = lineOf(batch.out, "20m");
    ASSERT_FALSE(hours.empty());
    for (int hour = 0; hour < 24; ++hour) {
        const std::string label = (hour < 10 ? "0" : "") + std::to_string(hour);
        const std::size_t column = hours.find(label, 6);
        ASSERT_NE(column, std::string::npos) << label;
        EXPECT_EQ(column, 6u + 3u * static_cast<unsigned>(hour));
        EXPECT_NE(best[column], ' ') << label;
        if (column + 1 < twenty.size()) {
            EXPECT_EQ(twenty[column], twenty[column + 1]) << label;
        }
    }
}

// The model has no absorption term: no output says a band is absorbed.
TEST(BatchBands, NoOutputCallsABandAbsorbed) {
    BatchRun batch;
    const std::string outlook = std::string(ZORCAST_TEST_DATA) + "/outlook_27do.txt";
    const std::vector<std::vector<std::string>> runs = {
        {"forecast", "--to", "51.5,.1", "--format", "bands"},
        {"forecast", "--to", "51.5,.1", "--format", "json"},
        {"forecast", "--to", "51.5,.1", "--format", "svg"},
        {"report", "--format", "bands"},
        {"map", "--show", "band", "--band", "160m", "--step", "10", "--hour", "3", "--format", "svg"},
        {"map", "--show", "band", "--band", "80m", "--step", "10", "--hour", "3", "--format", "terminal"},
        {"map", "--help"},
    };
    for (const std::vector<std::string>& arguments : runs) {
        batch.run(arguments);
        ASSERT_EQ(batch.status, 0) << batch.err;
        std::string text = batch.out;
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(text.find("absorb"), std::string::npos) << arguments[0] << " " << arguments.back();
    }
    batch.run({"outlook", "--outlook", outlook, "--to", "PM95", "--activity", "2", "--format", "svg", "--band", "40m"},
              false);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out.find("ABSORB"), std::string::npos);
}

}  // namespace
}  // namespace zorcast
