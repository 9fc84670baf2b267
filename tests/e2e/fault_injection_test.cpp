/*
 * Starts the real program on a pseudo-terminal in a folder with something wrong in it, and checks
 * how it tells the user. Faults in the home station or the output device at start-up end the run
 * with status 1 and a sentence; faults met later, in the path list or on a full device, give a
 * notice and leave the program usable. The folder must be prepared before PtyTerminal is
 * constructed. After that each test waits for a text or a bell before it types, which keeps it in
 * step with the separate process.
 */
#include "e2e/pty_terminal.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zorcast {
namespace {

using testing::PtyTerminal;
using testing::ScratchFolder;
namespace fs = std::filesystem;

// Six answers, each ended by the carriage return that the Enter key sends on a terminal.
constexpr const char* parameters = "150\r10\r3\r2\r4\r03/21/90\r";

// What stands in the folder under a data file's name.
enum class Fault { Missing, Empty, CutAfterLatitude, Folder, Unreadable, CutRecord };

// The good text is the content of a valid file, from which the cut and unreadable variants are
// made; the other faults ignore it.
void plant(const ScratchFolder& folder, const std::string& name, Fault fault, const std::string& good) {
    const fs::path path = folder.path() / name;
    switch (fault) {
    case Fault::Missing: break;
    case Fault::Empty: folder.write(name, ""); break;
    // Keeps everything up to and including the first comma, so a home station ends at "44.5,". The
    // text must contain a comma: without one, npos + 1 wraps to 0 and the file comes out empty.
    case Fault::CutAfterLatitude: folder.write(name, good.substr(0, good.find(',') + 1)); break;
    // The good record stays whole in front of the cut one, so exactly one report can be sent
    // before the list stops.
    case Fault::CutRecord: folder.write(name, good + "TOKYO,35.7\n"); break;
    case Fault::Folder: fs::create_directory(path); break;
    case Fault::Unreadable:
        // The file is written first, because once its permissions are gone an ordinary user could
        // no longer fill it.
        folder.write(name, good);
        fs::permissions(path, fs::perms::none);
        break;
    }
}

// A folder the unprivileged program can read and write.
void openUp(const ScratchFolder& folder) { fs::permissions(folder.path(), fs::perms::all); }

// The expected text stops just before the folder's path, which is different in each run and is
// checked separately.
struct StartUpFault {
    const char* what;
    Fault fault;
    const char* says;
};

class HomeStationFaultTest : public ::testing::TestWithParam<StartUpFault> {};

TEST_P(HomeStationFaultTest, EndsTheRunWithOneSentence) {
    const StartUpFault& c = GetParam();
    ScratchFolder folder;
    openUp(folder);
    plant(folder, "ZOR_QTH.DAT", c.fault, "MY STATION\n44.5,100\n-5\n1\n");
    // The program runs without privileges because root may read a file whatever its permissions,
    // and the unreadable case would then not fail.
    PtyTerminal t(folder.path().string(), PtyTerminal::Options::asNobody());
    EXPECT_EQ(t.waitForExit(), 1) << c.what;
    const std::string said = "zorcast: " + std::string(c.says);
    EXPECT_NE(t.rawOutput().find(said), std::string::npos) << c.what << ":\n" << t.rawOutput();
    EXPECT_NE(t.rawOutput().find(folder.path().string()), std::string::npos) << c.what;
    // The local flags hold echo and line editing. Equal values show that the terminal is handed
    // back as it was found, even on this early end.
    EXPECT_EQ(t.settings().c_lflag, t.initialSettings().c_lflag) << c.what;
    // The folder is open to writing, so a missing PRN means the run ended before the device was
    // opened, and not that it could not be created.
    EXPECT_FALSE(folder.exists("PRN")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HomeStationFaultTest,
    ::testing::Values(
        StartUpFault{"missing", Fault::Missing, "there is no home station yet: no ZOR_QTH.DAT in "},
        StartUpFault{"empty", Fault::Empty, "the home-station file ZOR_QTH.DAT in "},
        StartUpFault{"cut after the latitude", Fault::CutAfterLatitude, "the home-station file ZOR_QTH.DAT in "},
        StartUpFault{"a folder", Fault::Folder, "cannot read the home-station file ZOR_QTH.DAT in "},
        StartUpFault{"unreadable", Fault::Unreadable, "cannot read the home-station file ZOR_QTH.DAT in "}));

// A null says means that no notice is expected, as for an empty list, and the test then presses no
// key. The reports are counted by their form feeds.
struct ListFault {
    const char* what;
    Fault fault;
    const char* says;
    int reports;
};

class PathListFaultTest : public ::testing::TestWithParam<ListFault> {};

TEST_P(PathListFaultTest, IsToldAndTheMenuReturns) {
    const ListFault& c = GetParam();
    ScratchFolder folder;
    openUp(folder);
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    plant(folder, "ZOR_PATH.DAT", c.fault, "LONDON,51.5,.1\n");
    PtyTerminal t(folder.path().string(), PtyTerminal::Options::asNobody());
    ASSERT_TRUE(t.waitForText("SOLAR FLUX"));
    t.type(parameters);
    ASSERT_TRUE(t.waitForText("FROM (Location) -> "));
    t.type("G\r");
    if (c.says != nullptr) {
        ASSERT_TRUE(t.waitForWords(c.says)) << c.what;
        ASSERT_TRUE(t.waitForWords("PRESS A KEY FOR THE MENU.")) << c.what;
        t.type(" ");
    }
    // The prompt was already shown before G, so the test looks at what stands on row 15 now and
    // not for the text having appeared.
    ASSERT_TRUE(t.waitUntil([&] { return t.rowText(15).starts_with("FROM (Location) -> "); })) << c.what;
    t.type("Q\r");
    EXPECT_EQ(t.waitForExit(), 0) << c.what;
    const std::string prn = folder.read("PRN");
    EXPECT_EQ(std::count(prn.begin(), prn.end(), '\f'), c.reports) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PathListFaultTest,
    ::testing::Values(
        ListFault{"missing", Fault::Missing, "THE PATH LIST ZOR_PATH.DAT CANNOT BE READ (NO SUCH FILE", 0},
        ListFault{"empty", Fault::Empty, nullptr, 0},
        ListFault{"cut after the latitude", Fault::CutAfterLatitude, "ZOR_PATH.DAT STOPS SHORT", 0},
        ListFault{"a cut record after a good one", Fault::CutRecord, "ZOR_PATH.DAT STOPS SHORT", 1},
        ListFault{"a folder", Fault::Folder, "CANNOT BE READ (IT IS A FOLDER)", 0},
        ListFault{"unreadable", Fault::Unreadable, "CANNOT BE READ (PERMISSION DENIED)", 0}));

TEST(OutputDeviceFault, AReadOnlyFolderStopsTheStartWithOneSentence) {
    ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    // Reading and entering stay allowed, so the home station is still found and only the creation
    // of PRN fails. The data file has to be written before this.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    PtyTerminal t(folder.path().string(), PtyTerminal::Options::asNobody());
    EXPECT_EQ(t.waitForExit(), 1);
    EXPECT_NE(t.rawOutput().find("zorcast: cannot open the output device \"PRN\" in " + folder.path().string() +
                                 " for appending (Permission denied)"),
              std::string::npos)
        << t.rawOutput();
}

TEST(OutputDeviceFault, AFolderNamedPrnStopsTheStartWithOneSentence) {
    ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    fs::create_directory(folder.path() / "PRN");
    // No change of user is needed here, since opening a directory for writing fails for root as
    // well.
    PtyTerminal t(folder.path().string());
    EXPECT_EQ(t.waitForExit(), 1);
    EXPECT_NE(t.rawOutput().find("cannot open the output device \"PRN\" in " + folder.path().string() +
                                 " for appending (Is a directory)"),
              std::string::npos);
}

TEST(OutputDeviceFault, AFullDeviceIsToldAtTheReviewKeys) {
    ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    PtyTerminal t(folder.path().string());
    ASSERT_TRUE(t.waitForText("SOLAR FLUX"));
    t.type(parameters);
    ASSERT_TRUE(t.waitForText("FROM (Location) -> "));
    t.type("O\r/dev/full\r");
    ASSERT_TRUE(t.waitForText("CURRENTLY \"/dev/full\""));
    // The empty first answer takes the home station as the start, so only the destination's name
    // and position follow.
    t.type("\rLONDON\r51.5,.1\r");
    // The first bell means the review keys are awaited. The second comes after the notice and
    // shows that the program is waiting for a key again, so Q still ends it normally.
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 1; }));
    t.type("L");
    ASSERT_TRUE(t.waitForWords("DID NOT TAKE THE REPORT (NO SPACE LEFT ON DEVICE)"));
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 2; }));
    t.type("Q");
    EXPECT_EQ(t.waitForExit(), 0);
}

TEST(OutputDeviceFault, AnExistingDeviceFileKeepsEveryByte) {
    ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", testing::myStationFile);
    const std::string earlier = "last week's reports\r\n\f";
    folder.write("PRN", earlier);
    PtyTerminal t(folder.path().string());
    ASSERT_TRUE(t.waitForText("SOLAR FLUX"));
    t.type(parameters);
    ASSERT_TRUE(t.waitForText("FROM (Location) -> "));
    t.type("\rLONDON\r51.5,.1\r");
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 1; }));
    t.type("L");
    ASSERT_TRUE(t.waitUntil([&] { return t.bells() == 2; }));
    t.type("E");
    EXPECT_EQ(t.waitForExit(), 0);
    const std::string prn = folder.read("PRN");
    EXPECT_EQ(prn.substr(0, earlier.size()), earlier);
    // One form feed belongs to the earlier content and one to the report just sent, so the new
    // report was added behind the old ones.
    EXPECT_EQ(std::count(prn.begin(), prn.end(), '\f'), 2);
    EXPECT_EQ(prn.back(), '\f');
}

}  // namespace
}  // namespace zorcast
