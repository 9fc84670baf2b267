#include "dialogue/control_loop.h"

#include "app/request.h"
#include "report/device_report.h"
#include "support/memory_console.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace zorcast {
namespace {

using testing::ScratchFolder;

const std::initializer_list<std::string> marchParameters = {"150", "10", "3", "2", "4", "03/21/90"};
constexpr const char* promptBar = "E=QUIT L=SEND TO OUTPUT DEVICE N=NEW PARAMETERS Q=QUIT R=CONTINUE        ";

// The whole program on the in-memory screen, in a folder of its own.
struct ProgramRun {
    ScratchFolder folder;
    MemoryConsole screen;
    ForecastState state;
    std::string problem;
    int status = -1;

    ProgramRun() {
        folder.write("ZOR_QTH.DAT", testing::myStationFile);
        screen.typeLines(marchParameters);
    }
    void run() { status = runProgram(screen, state, problem); }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(screen.events().begin(), screen.events().end(), event));
    }
    int reportsInDevice() const {
        const std::string prn = folder.read("PRN");
        return static_cast<int>(std::count(prn.begin(), prn.end(), '\f'));
    }
    bool transcriptHas(const std::string& text) const { return screen.hasShown(text); }
};

TEST(SinglePath, FromTheHomeStationToLondonThenQuit) {
    ProgramRun p;
    p.screen.typeLines({"", "LONDON", "51.5,.1"});
    p.screen.pressKey('Q');
    p.run();
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.screen.trimmedRow(1), "        RADIO PATH FROM MY STATION TO LONDON");
    EXPECT_EQ(p.screen.trimmedRow(6), "        ESTIMATED OVERALL SIGNAL QUALITY: RELATIVELY FAIR, 55 %");
    EXPECT_EQ(p.screen.trimmedRow(7), "");
    EXPECT_EQ(p.screen.rowText(8).substr(0, 10), " UTC    LS");
    EXPECT_EQ(p.screen.rowText(9).substr(0, 12), " 0:00  19:00");
    EXPECT_EQ(p.screen.rowText(20).substr(0, 5), "11:00");
    EXPECT_EQ(p.screen.trimmedRow(21), "");
    EXPECT_EQ(p.screen.rowText(22), "       " + std::string(promptBar));
    for (int column = 8; column <= 80; ++column) {
        EXPECT_EQ(p.screen.cell(22, column).foreground, Colour::Black);
        EXPECT_EQ(p.screen.cell(22, column).background, Colour::LightMagenta);
    }
    EXPECT_EQ(p.screen.cell(22, 7).background, Colour::Black);
    // Q leaves the forecast on the screen and the device closed, in white on black.
    EXPECT_EQ(p.count("tone"), 1);
    EXPECT_EQ(p.screen.foreground(), Colour::White);
    EXPECT_EQ(p.screen.background(), Colour::Black);
    EXPECT_FALSE(p.state.device.isOpen());
    EXPECT_TRUE(p.folder.exists("PRN"));
    EXPECT_EQ(p.folder.read("PRN"), "");
}

TEST(SinglePath, WithAFromNameAsksBothEnds) {
    ProgramRun p;
    p.screen.typeLines({"MY STATION", "LONDON", "x", "44.5,100", "51.5,.1"});
    p.screen.pressKey('E');
    p.run();
    EXPECT_TRUE(p.transcriptHas("FROM (Location) -> MY STATION"));
    EXPECT_TRUE(p.transcriptHas("  TO (Location) -> LONDON"));
    EXPECT_TRUE(p.transcriptHas("ENTER 2 NUMBERS LATITUDE, LONGITUDE: NEGATIVE FOR SOUTH/EAST"));
    EXPECT_TRUE(p.transcriptHas("MY STATION (N/S,W/E)? x"));
    EXPECT_TRUE(p.transcriptHas("(N/S,W/E)? 44.5,100"));
    EXPECT_TRUE(p.transcriptHas("LONDON (N/S,W/E)? 51.5,.1"));
    EXPECT_EQ(p.screen.trimmedRow(3), "        PATH AZIMUTH IS 44 DEGREES TRUE, 4268 STAT. MILES DISTANCE");
}

TEST(SinglePath, PathEntryRowsBelowTheMenu) {
    ProgramRun p;
    // End of input at the second coordinates, before the forecast clears the screen.
    p.screen.typeLines({"A B", "C D", "1,2"});
    p.run();
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.screen.trimmedRow(15), "FROM (Location) -> A B");
    EXPECT_EQ(p.screen.trimmedRow(16), "  TO (Location) -> C D");
    EXPECT_EQ(p.screen.trimmedRow(17), "");
    EXPECT_EQ(p.screen.trimmedRow(18), "ENTER 2 NUMBERS LATITUDE, LONGITUDE: NEGATIVE FOR SOUTH/EAST");
    EXPECT_EQ(p.screen.trimmedRow(19), "");
    EXPECT_EQ(p.screen.trimmedRow(20), "A B (N/S,W/E)? 1,2");
    EXPECT_EQ(p.screen.trimmedRow(21), "");
    EXPECT_EQ(p.screen.trimmedRow(22), "C D (N/S,W/E)?");
}

TEST(ReviewKeys, LTwiceSendsTwoIdenticalReportsWithAToneBeforeEachWait) {
    ProgramRun p;
    p.screen.typeLines({"", "LONDON", "51.5,.1"});
    for (int key : std::initializer_list<int>{'L', 'l', 'X', ' ', '7', multiByteKey, 'q'}) p.screen.pressKey(key);
    p.run();
    EXPECT_EQ(p.count("tone"), 7);
    EXPECT_EQ(p.reportsInDevice(), 2);
    const std::string prn = p.folder.read("PRN");
    EXPECT_EQ(prn.substr(0, prn.size() / 2), prn.substr(prn.size() / 2));
    EXPECT_EQ(prn.substr(0, prn.size() / 2), deviceReportText(p.state.forecast));
    // Nothing reached the screen after the prompt bar.
    EXPECT_EQ(p.screen.rowText(22), "       " + std::string(promptBar));
    EXPECT_EQ(p.screen.trimmedRow(23), "");
}

TEST(SinglePath, AZoneOfHalfAnHourShowsItsMinutesInTheTableAndOnThePage) {
    ProgramRun p;
    p.folder.write("ZOR_QTH.DAT", "VU2ABC, BANGALORE\n12.97,-77.59\n5.5\n0\n");
    p.screen.typeLines({"", "LONDON", "51.5,.1"});
    p.screen.pressKey('L');
    p.screen.pressKey('Q');
    p.run();
    EXPECT_EQ(p.status, 0) << p.problem;
    EXPECT_EQ(p.screen.rowText(9).substr(0, 12), " 0:00   5:30");
    EXPECT_EQ(p.screen.rowText(20).substr(0, 12), "11:00  16:30");
    EXPECT_NE(p.folder.read("PRN").find("           0:00    5:30      "), std::string::npos);
}

TEST(ReviewKeys, RGoesToTheMenuOnAClearedScreenAndNToTheQuestions) {
    ProgramRun p;
    p.screen.typeLines({"", "LONDON", "51.5,.1"});
    p.screen.pressKey('r');
    p.screen.typeLines({"N"});
    p.screen.typeLines({"200", "5", "1", "3", "5", "06/15/90", "Q"});
    p.run();
    EXPECT_EQ(p.state.parameters.solarFlux, 200);
    EXPECT_EQ(p.state.parameters.daylightInForce, 1);
    EXPECT_EQ(p.screen.trimmedRow(15), "FROM (Location) -> Q");
    EXPECT_EQ(p.screen.trimmedRow(1), "");
    EXPECT_TRUE(p.transcriptHas("SOLAR FLUX (65-435)? 200"));
}

TEST(QuickForecast, KeepsItsSummaryAboveTheMenu) {
    ProgramRun p;
    p.screen.typeLines({"F", "-1", "360.5", "45.5", "-1", "1200", "Q"});
    p.run();
    EXPECT_EQ(p.screen.trimmedRow(1), "                  *** Q U I C K   F O R C A S T   ***");
    EXPECT_EQ(p.screen.trimmedRow(2), "        PATH AZIMUTH IS 45.5 DEGREES TRUE, 1200 STAT. MILES DISTANCE");
    EXPECT_EQ(p.screen.trimmedRow(3), "        03/21/90: A-INDEX 10 / SOLAR FLUX 150 / SUN-SPOT # 104.47");
    EXPECT_EQ(p.screen.trimmedRow(4), "        SOLAR ACTIVITY (0-4) 2 / POLAR K-INDEX 3");
    EXPECT_EQ(p.screen.trimmedRow(5).substr(0, 42), "        ESTIMATED OVERALL SIGNAL QUALITY: ");
    EXPECT_EQ(p.screen.cell(1, 19).foreground, Colour::LightRed);
    EXPECT_EQ(p.screen.trimmedRow(6), "");
    EXPECT_EQ(p.screen.trimmedRow(7), "");
    EXPECT_EQ(p.screen.trimmedRow(8), "ENTER LOCATION OF TRANSMITTER,");
    EXPECT_EQ(p.screen.trimmedRow(15), "FROM (Location) -> Q");
    EXPECT_EQ(p.state.forecast.geometry.azimuthDeg, 45.5f);
    EXPECT_EQ(p.reportsInDevice(), 0);
}

TEST(QuickForecast, ADistanceBeyondFourTimesRoundTheWorldIsAskedAgain) {
    ProgramRun p;
    p.screen.typeLines({"F", "90", "100000.1", "1e30", std::string(39, '9'), "100000", "Q"});
    p.run();
    EXPECT_EQ(p.state.forecast.geometry.distanceMiles, 100000);
    EXPECT_TRUE(p.transcriptHas("PATH AZIMUTH IS 90 DEGREES TRUE, 100000 STAT. MILES DISTANCE"));
    EXPECT_EQ(p.count("line 100000"), 1);
}

TEST(PathEntry, CoordinatesBeyondTheGlobeAreAskedAgain) {
    ProgramRun p;
    p.screen.typeLines({"", "LONDON", "91,0", "51.5,360.01", "51.5,-1600000000", "51.5,.1"});
    p.screen.pressKey('Q');
    p.run();
    EXPECT_EQ(p.state.forecast.ends.to.latitude, 51.5f);
    EXPECT_EQ(p.state.forecast.ends.to.longitude, .1f);
    EXPECT_TRUE(p.transcriptHas("LONDON (N/S,W/E)? 91,0"));
    EXPECT_TRUE(p.transcriptHas("(N/S,W/E)? 51.5,360.01"));
    EXPECT_TRUE(p.transcriptHas("PATH AZIMUTH IS 44 DEGREES TRUE, 4268 STAT. MILES DISTANCE"));
}

TEST(Menu, AnUnknownCommandShowsTheMenuAgainOnAClearedScreen) {
    ProgramRun p;
    p.screen.typeLines({"X", " ", "q"});
    p.run();
    EXPECT_EQ(p.screen.trimmedRow(15), "FROM (Location) -> q");
    EXPECT_EQ(p.screen.clearCount(), 5);  // start-up, parameters, three menus
    EXPECT_EQ(p.status, 0);
}

TEST(Menu, ChangingTheDeviceSendsLaterReportsToTheNewOne) {
    ProgramRun p;
    p.screen.typeLines({"O", "LOG.TXT", "", "LONDON", "51.5,.1"});
    p.screen.pressKey('L');
    p.screen.pressKey('R');
    p.screen.typeLine("E");
    p.run();
    EXPECT_EQ(p.screen.trimmedRow(13), "OR ENTER AN \"O\" TO CHANGE OUTPUT DEVICE - CURRENTLY \"LOG.TXT\"");
    EXPECT_EQ(p.folder.read("PRN"), "");
    const std::string log = p.folder.read("LOG.TXT");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\f'), 1);
}

TEST(Menu, ADeviceThatCannotBeOpenedLeavesTheOldOneInUse) {
    ProgramRun p;
    std::filesystem::create_directory(p.folder.path() / "FOLDER");
    p.screen.typeLines({"O", "FOLDER"});
    p.screen.pressKey(' ');
    p.screen.typeLines({"", "LONDON", "51.5,.1"});
    p.screen.pressKey('L');
    p.screen.pressKey('Q');
    p.run();
    EXPECT_TRUE(p.transcriptHas(
        "THE OUTPUT DEVICE \"FOLDER\" CANNOT BE OPENED (Is a directory); REPORTS STILL GO TO \"PRN\". PRESS A KEY"));
    EXPECT_EQ(p.state.device.name(), "PRN");
    EXPECT_EQ(p.reportsInDevice(), 1);
}

// Reports appended to a file the program reads would leave the next run
// nothing to read: such a name is refused, and the old device stays.
TEST(Menu, AFileTheProgramReadsIsNoOutputDevice) {
    ProgramRun p;
    const std::string list = "LONDON,51.5,.1\nTOKYO,35.7,-139.7\n";
    p.folder.write("ZOR_PATH.DAT", list);
    p.state.inputFileAt = ownInputFileAt;
    p.screen.typeLines({"O", "./ZOR_PATH.DAT"});
    p.screen.pressKey(' ');
    p.screen.typeLines({"", "LONDON", "51.5,.1"});
    p.screen.pressKey('L');
    p.screen.pressKey('R');
    p.screen.typeLines({"G", "Q"});
    p.run();
    EXPECT_TRUE(p.transcriptHas("THE OUTPUT DEVICE \"./ZOR_PATH.DAT\" IS THE PATH LIST THE PROGRAM READS, SO REPORTS "
                                "STILL GO TO \"PRN\"; NAME ANOTHER FILE WITH O. PRESS A KEY FOR THE MENU."));
    EXPECT_EQ(p.state.device.name(), "PRN");
    EXPECT_EQ(p.folder.read("ZOR_PATH.DAT"), list);
    EXPECT_EQ(p.reportsInDevice(), 3);  // LONDON by L, then both destinations of the list
}

TEST(DeviceReport, AFullDeviceIsToldAndNeverReportedAsSent) {
    ProgramRun p;
    p.screen.typeLines({"O", "/dev/full", "", "LONDON", "51.5,.1"});
    p.screen.pressKey('L');
    p.screen.pressKey('Q');
    p.run();
    EXPECT_EQ(p.screen.rowText(23) + p.screen.trimmedRow(24),
              "THE OUTPUT DEVICE \"/dev/full\" DID NOT TAKE THE REPORT (No space left on device); CHECK IT AND "
              "PRESS L TO SEND THE REPORT AGAIN.");
    EXPECT_EQ(p.count("tone"), 2);
}

TEST(EndOfInput, EndsTheProgramAtEveryQuestion) {
    const std::vector<std::string> answers = {"150", "10", "3", "2", "4", "03/21/90", "A", "B", "1,2", "3,4"};
    for (std::size_t given = 0; given <= answers.size(); ++given) {
        ScratchFolder folder;
        folder.write("ZOR_QTH.DAT", testing::myStationFile);
        MemoryConsole screen;
        for (std::size_t i = 0; i < given; ++i) screen.typeLine(answers[i]);
        ForecastState state;
        std::string problem;
        EXPECT_EQ(runProgram(screen, state, problem), 0) << given;
        EXPECT_FALSE(state.device.isOpen()) << given;
        EXPECT_EQ(screen.foreground(), Colour::White);
    }
}

TEST(StartUp, ProblemsWithTheHomeStationFileEndTheRunWithOneSentence) {
    struct { const char* what; const char* contents; bool folder; const char* says; } cases[] = {
        {"missing", nullptr, false, "there is no home station yet: no ZOR_QTH.DAT in "},
        {"a folder", nullptr, true, "(it is a folder)"},
        {"empty", "", false, "is not usable: it is empty; it must hold the station name"},
        {"cut after the latitude", "X\n44.5\n", false, "is not usable: it ends before the longitude;"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        if (c.contents != nullptr) folder.write("ZOR_QTH.DAT", c.contents);
        if (c.folder) std::filesystem::create_directory(folder.path() / "ZOR_QTH.DAT");
        MemoryConsole screen;
        screen.typeLines(marchParameters);
        ForecastState state;
        std::string problem;
        EXPECT_EQ(runProgram(screen, state, problem), 1) << c.what;
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
        EXPECT_NE(problem.find(folder.path().string()), std::string::npos) << c.what;
        EXPECT_FALSE(folder.exists("PRN")) << "the device is opened only after the home station: " << c.what;
    }
}

TEST(StartUp, AnOutputDeviceThatCannotBeOpenedIsNamed) {
    ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    std::filesystem::create_directory(folder.path() / "PRN");
    MemoryConsole screen;
    ForecastState state;
    std::string problem;
    EXPECT_EQ(runProgram(screen, state, problem), 1);
    EXPECT_NE(problem.find("cannot open the output device \"PRN\""), std::string::npos) << problem;
    EXPECT_NE(problem.find("Is a directory"), std::string::npos) << problem;
}

TEST(StartUp, ADeviceFileThatHoldsTextIsAppendedTo) {
    ProgramRun p;
    p.folder.write("PRN", "yesterday's report\f");
    p.screen.typeLines({"", "LONDON", "51.5,.1"});
    p.screen.pressKey('L');
    p.screen.pressKey('Q');
    p.run();
    EXPECT_EQ(p.folder.read("PRN"), "yesterday's report\f" + deviceReportText(p.state.forecast));
}

TEST(Names, ControlCharactersReachNeitherScreenNorPrinter) {
    ProgramRun p;
    p.screen.typeLines({"", "\x1b[31mEVIL\x07", "51.5,.1"});
    p.screen.pressKey('L');
    p.screen.pressKey('Q');
    p.run();
    EXPECT_EQ(p.screen.trimmedRow(1), "        RADIO PATH FROM MY STATION TO ?[31mEVIL?");
    const std::string prn = p.folder.read("PRN");
    EXPECT_EQ(prn.find('\x1b'), std::string::npos);
    EXPECT_EQ(prn.find('\x07'), std::string::npos);
    EXPECT_NE(prn.find("TO ?[31mEVIL?\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zorcast
