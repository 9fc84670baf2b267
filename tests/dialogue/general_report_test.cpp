/*
 * Runs the whole program in process on scripted input and checks the general report, which
 * forecasts from the home station to each record of a path list. Each test puts the data files in
 * a scratch folder, queues the answers to the opening questions and then G, and calls runProgram.
 * Results are read from two places: the PRN file holds the reports, each ended by a form feed, and
 * the console holds the notices and the menu. Input must be queued in the order the program asks
 * for it, before the run starts.
 */
#include "dialogue/control_loop.h"

#include "support/memory_console.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <vector>

namespace zorcast {
namespace {

using testing::ScratchFolder;

// A general report over a path list, then the menu answers that follow.
struct GeneralReportRun {
    ScratchFolder folder;
    MemoryConsole screen;
    ForecastState state;
    std::string problem;
    // Starts at a value that differs from the 0 of a normal end, so a check for 0 cannot pass
    // without a run.
    int status = -1;

    // A null list leaves ZOR_PATH.DAT out altogether, while an empty string creates it with no
    // records; the program treats the two differently. The six answers before G satisfy the
    // opening questions.
    explicit GeneralReportRun(const char* pathList) {
        folder.write("ZOR_QTH.DAT", testing::myStationFile);
        if (pathList != nullptr) folder.write("ZOR_PATH.DAT", pathList);
        screen.typeLines({"150", "10", "3", "2", "4", "03/21/90", "G"});
    }
    // The answers given here are queued behind everything typed or pressed since construction. The
    // default Q ends the program at the menu; an empty list lets the input run out there instead.
    void run(std::initializer_list<std::string> after = {"Q"}) {
        screen.typeLines(after);
        status = runProgram(screen, state, problem);
    }
    // The TO names of the reports on the device, in order.
    std::vector<std::string> reportedDestinations() const {
        std::vector<std::string> names;
        const std::string prn = folder.read("PRN");
        const std::string marker = "RADIO PATH FROM MY STATION TO ";
        // Searching on from at + 1 is enough to get past the match just handled. Each name runs
        // from the end of the marker to the next CR LF, so names with commas or inner blanks come
        // back whole.
        for (std::size_t at = prn.find(marker); at != std::string::npos; at = prn.find(marker, at + 1)) {
            const std::size_t begin = at + marker.size();
            names.push_back(prn.substr(begin, prn.find("\r\n", begin) - begin));
        }
        return names;
    }
};

TEST(GeneralReport, ForecastsEachDestinationUpToTheEndRecord) {
    // The record after EOF is well formed, so its absence from the reports shows that reading
    // stopped and not that the record was refused.
    GeneralReportRun g("LONDON,51.5,.1\nTOKYO,35.7,-139.7\nEOF,0,0\nNEVER READ,1,1\n");
    g.run();
    EXPECT_EQ(g.reportedDestinations(), (std::vector<std::string>{"LONDON", "TOKYO"}));
    const std::string prn = g.folder.read("PRN");
    EXPECT_EQ(std::count(prn.begin(), prn.end(), '\f'), 2);
    EXPECT_EQ(prn.back(), '\f');
    // No prompt, tone or key between the destinations, and the menu afterwards.
    EXPECT_EQ(std::count(g.screen.events().begin(), g.screen.events().end(), "tone"), 0);
    EXPECT_EQ(g.screen.trimmedRow(15), "FROM (Location) -> Q");
    // The state keeps the last path forecast, not the home station or the first destination.
    EXPECT_EQ(g.state.forecast.ends.to.name, "TOKYO");
}

TEST(GeneralReport, EachDestinationHasItsOwnScreen) {
    GeneralReportRun g("LONDON,51.5,.1\n");
    // Stop at the menu after the report so the last screen can be read.
    g.run({});
    EXPECT_EQ(g.screen.trimmedRow(15), "FROM (Location) ->");
    const auto& rows = g.screen.transcript();
    // The menu has taken over the screen by now, so the report's rows are looked for in the
    // transcript. The blank after LONDON matches because transcript rows keep their trailing
    // blanks.
    const auto path = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.starts_with("        RADIO PATH FROM MY STATION TO LONDON ");
    });
    ASSERT_NE(path, rows.end());
    // The summary's first line is row 1 of its screen, so seven rows further on is row 8, the
    // table heading.
    EXPECT_EQ(path[7].substr(0, 5), " UTC ");
}

TEST(GeneralReport, NamesFollowTheQuotingRules) {
    // Lower-case eof is an ordinary destination, quotes keep a comma inside a name, blanks around
    // an unquoted name are dropped, and empty lines at the end are neither records nor errors.
    GeneralReportRun g("eof,10,10\n\"HONOLULU, HAWAII\",21.3,157.9\n  CAPE TOWN  , -33.9, -18.4\n\n\n");
    g.run();
    EXPECT_EQ(g.reportedDestinations(), (std::vector<std::string>{"eof", "HONOLULU, HAWAII", "CAPE TOWN"}));
    EXPECT_EQ(g.screen.trimmedRow(15), "FROM (Location) -> Q");
}

TEST(GeneralReport, AnEmptyListGoesStraightBackToTheMenu) {
    GeneralReportRun g("");
    g.run();
    EXPECT_EQ(g.reportedDestinations(), std::vector<std::string>{});
    EXPECT_EQ(g.screen.trimmedRow(15), "FROM (Location) -> Q");
}

TEST(GeneralReport, AMissingListIsToldAndTheMenuReturns) {
    GeneralReportRun g(nullptr);
    // This key answers the notice. It has to be queued after G and before the Q that run adds.
    g.screen.pressKey(' ');
    g.run();
    EXPECT_TRUE(g.screen.hasShown("THE PATH LIST ZOR_PATH.DAT CANNOT BE READ (No such file or directory); PUT IT IN " +
                                  g.folder.path().string() + " AND ENTER G AGAIN. PRESS A KEY FOR THE MENU."));
    EXPECT_EQ(g.screen.trimmedRow(15), "FROM (Location) -> Q");
    EXPECT_EQ(g.status, 0);
}

TEST(GeneralReport, ACutRecordStopsTheListAndTheReportsSentStand) {
    // The second record lacks its longitude. LONDON was complete before it, so its report stays on
    // the device and the notice counts one, in the singular.
    GeneralReportRun g("LONDON,51.5,.1\nTOKYO,35.7\n");
    g.screen.pressKey(' ');
    g.run();
    EXPECT_EQ(g.reportedDestinations(), std::vector<std::string>{"LONDON"});
    EXPECT_TRUE(g.screen.hasShown("THE PATH LIST ZOR_PATH.DAT STOPS SHORT: the file ends before the longitude of "
                                  "TOKYO; 1 REPORT WAS SENT BEFORE IT. PRESS A KEY FOR THE MENU."));
    EXPECT_EQ(g.screen.trimmedRow(15), "FROM (Location) -> Q");
}

TEST(GeneralReport, AnUnquotedNameWithACommaStopsTheList) {
    // Without quotes the comma ends the name at HONOLULU, and HAWAII stands where the latitude is
    // due. The good TOKYO record behind it is not reached.
    GeneralReportRun g("LONDON,51.5,.1\nHONOLULU, HAWAII,21.3,157.9\nTOKYO,35.7,-139.7\n");
    g.screen.pressKey(' ');
    g.run();
    EXPECT_EQ(g.reportedDestinations(), std::vector<std::string>{"LONDON"});
}

TEST(GeneralReport, AFullDeviceStopsAtTheFirstDestinationAndSaysHowManyWereWritten) {
    GeneralReportRun listed("LONDON,51.5,.1\nTOKYO,35.7,-139.7\n");  // its folder and files; its own dialogue unused
    MemoryConsole screen;
    // On Linux /dev/full can be opened but fails every write with "no space left", so the change
    // of device succeeds and the failure only shows when the report is sent.
    screen.typeLines({"150", "10", "3", "2", "4", "03/21/90", "O", "/dev/full", "G"});
    screen.pressKey(' ');
    screen.typeLine("Q");
    ForecastState state;
    std::string problem;
    EXPECT_EQ(runProgram(screen, state, problem), 0);
    EXPECT_TRUE(screen.hasShown("THE OUTPUT DEVICE \"/dev/full\" DID NOT TAKE THE REPORT FOR LONDON (No space left "
                                "on device); 0 REPORTS WERE WRITTEN BEFORE IT AND THE GENERAL REPORT STOPPED."));
    EXPECT_FALSE(screen.hasShown("REPORT FOR TOKYO"));
    EXPECT_EQ(screen.trimmedRow(15), "FROM (Location) -> Q");
}

// A device that takes the first 5000 bytes and then no more: the reports
// go out a batch at a time, and the notice must still name the first one
// the device did not take whole and count those before it. The file keeps
// the two whole reports and nothing of the third.
TEST(GeneralReport, ADeviceThatFillsUpMidwayIsToldWhichReportItRefused) {
    std::string list;
    // More reports than one write to the device takes.
    for (int i = 0; i < 40; ++i) list += "DESTINATION " + std::to_string(i) + ",51.5,." + std::to_string(i) + "\n";
    GeneralReportRun g(list.c_str());
    g.screen.pressKey(' ');
    // A write beyond the file size limit raises SIGXFSZ, which ends the process by default.
    // Ignored, it lets the write fail with "File too large", the reason the notice must give.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{5000, 5000};
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    ::setrlimit(RLIMIT_FSIZE, &small);
    g.run();
    ::setrlimit(RLIMIT_FSIZE, &previous);
    const std::string prn = g.folder.read("PRN");
    // Destinations count from 0, so two whole reports are numbers 0 and 1, and the one refused is
    // DESTINATION 2.
    EXPECT_EQ(std::count(prn.begin(), prn.end(), '\f'), 2);
    ASSERT_FALSE(prn.empty());
    EXPECT_EQ(prn.back(), '\f');
    // A size below the limit shows that the part of the third report that still fitted was taken
    // off again.
    EXPECT_LT(prn.size(), 5000u);
    EXPECT_TRUE(g.screen.hasShown("THE OUTPUT DEVICE \"PRN\" DID NOT TAKE THE REPORT FOR DESTINATION 2 (File too "
                                  "large); 2 REPORTS WERE WRITTEN BEFORE IT AND THE GENERAL REPORT STOPPED."));
    EXPECT_FALSE(g.screen.hasShown("DESTINATION 39"));
    EXPECT_EQ(g.screen.trimmedRow(15), "FROM (Location) -> Q");
}

TEST(GeneralReport, StartsAtTheHomeStationWhateverFromNameWasTypedBefore) {
    ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    folder.write("ZOR_PATH.DAT", "LONDON,51.5,.1\n");
    MemoryConsole screen;
    // A path with both ends typed by hand comes first, which leaves ELSEWHERE and its position in
    // the state. R then goes back to the menu, where G must put the home station in their place.
    screen.typeLines({"150", "10", "3", "2", "4", "03/21/90", "ELSEWHERE", "TOKYO", "1,2", "35.7,-139.7"});
    screen.pressKey('R');
    screen.typeLines({"G", "Q"});
    ForecastState state;
    std::string problem;
    EXPECT_EQ(runProgram(screen, state, problem), 0);
    const std::string prn = folder.read("PRN");
    EXPECT_NE(prn.find("RADIO PATH FROM MY STATION TO LONDON\r\n"), std::string::npos);
    EXPECT_NE(prn.find("LONGITUDE/LATITUDE:  44.5  100  TO  51.5  .1 \r\n"), std::string::npos);
}

}  // namespace
}  // namespace zorcast
