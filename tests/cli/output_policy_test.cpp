#include "fetch/kept_products.h"
#include "support/child_process.h"
#include "support/command_line_run.h"
#include "support/test_tools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <termios.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zorcast {
namespace {

using testing::BatchRun;

const std::string testData = ZORCAST_TEST_DATA;
const std::string outlookTable = testData + "/outlook_27do.txt";

// Whether an independent reader takes the file as one document of its kind:
// Python's json and csv modules, librsvg's rsvg-convert.
bool readsAs(const std::string& kind, const std::string& file) {
    std::string command;
    if (kind == "json") {
        command = "python3 -c 'import json,sys; json.load(open(sys.argv[1]))' " + file;
    } else if (kind == "csv") {
        // Every row has the header's fields, and no row is the header again.
        command = "python3 -c 'import csv,sys; r=list(csv.reader(open(sys.argv[1], newline=\"\"))); "
                  "sys.exit(0 if r and all(len(x)==len(r[0]) and x!=r[0] for x in r[1:]) else 1)' " + file;
    } else {
        command = "rsvg-convert " + file + " >/dev/null";
    }
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

struct TwiceCase {
    std::vector<std::string> arguments;
    const char* kind;  // what reads the file after two runs
};

// A whole document replaces its file, so two runs into one --output leave
// one valid document; a csv stream appends its rows without a second header.
TEST(OutputPolicy, TwoRunsIntoOneFileLeaveOneValidDocument) {
    ZORCAST_NEEDS_TOOL("python3");
    ZORCAST_NEEDS_TOOL("rsvg-convert");
    const std::vector<std::string> tokyo = {"--to", "PM95"};
    const auto forecast = [&](const char* format) {
        return std::vector<std::string>{"forecast", "--to", "PM95", "--format", format};
    };
    const auto outlook = [&](const char* format) {
        return std::vector<std::string>{"outlook", "--outlook", outlookTable, "--to", "PM95", "--format", format};
    };
    const auto map = [](const char* format) {
        return std::vector<std::string>{"map", "--step", "10", "--hour", "12", "--format", format};
    };
    const TwiceCase cases[] = {
        {forecast("json"), "json"},
        {forecast("svg"), "svg"},
        {forecast("csv"), "csv"},
        {{"report", "--format", "json"}, "json"},
        {{"report", "--format", "svg"}, "svg"},
        {{"report", "--format", "csv"}, "csv"},
        {map("json"), "json"},
        {map("svg"), "svg"},
        {outlook("json"), "json"},
        {outlook("svg"), "svg"},
        {outlook("csv"), "csv"},
    };
    for (const TwiceCase& c : cases) {
        BatchRun batch;
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--output", "out.file"});
        const bool outlookRun = arguments[0] == "outlook";
        for (int run = 0; run < 2; ++run) {
            if (outlookRun) {
                std::vector<std::string> withActivity = arguments;
                withActivity.insert(withActivity.end(), {"--activity", "2"});
                batch.run(withActivity, false);
            } else {
                batch.run(arguments);
            }
            ASSERT_EQ(batch.status, 0) << arguments[0] << " " << c.kind << ": " << batch.err;
        }
        EXPECT_TRUE(readsAs(c.kind, (batch.folder.path() / "out.file").string())) << arguments[0] << " " << c.kind;
    }
}

// The streams go on where they stood: the printer page and the summary twice over.
TEST(OutputPolicy, StreamsAppend) {
    for (const char* format : {"report", "summary", "bands"}) {
        BatchRun batch;
        batch.run({"report", "--format", format});
        const std::string once = batch.out;
        batch.run({"report", "--format", format, "--output", "out.txt"});
        batch.run({"report", "--format", format, "--output", "out.txt"});
        EXPECT_EQ(batch.folder.read("out.txt"), once + once) << format;
    }
    BatchRun batch;
    const std::vector<std::string> text = {"outlook", "--outlook", outlookTable, "--to", "PM95", "--activity", "2"};
    batch.run(text, false);
    const std::string once = batch.out;
    std::vector<std::string> toFile = text;
    toFile.insert(toFile.end(), {"--output", "out.txt"});
    batch.run(toFile, false);
    batch.run(toFile, false);
    EXPECT_EQ(batch.folder.read("out.txt"), once + once);
}

struct HeldCase {
    const char* holds;   // what the file holds before the run; nullptr: no file
    const char* format;  // the stream the run appends
    const char* refusal; // what the sentence says, or nullptr when the run appends
};

// A stream goes on only after text of its own kind: onto a file of another
// it would make a file that no reader of either takes.
TEST(OutputPolicy, AStreamGoesOnlyOntoItsOwnKind) {
    const char* page = "\n\n\n\n\n\n\n\n\n\n\r\n        RADIO PATH FROM MY STATION TO TOKYO\r\n";
    const char* summary = "LONDON                    44 DEG   4268 MI  RELATIVELY FAIR           55 %  FOT 19.7 MHZ AT 15 UTC\n";
    const std::string csv = testing::BatchRun().run({"forecast", "--to", "PM95", "--format", "csv"}).out;
    const HeldCase cases[] = {
        {"{\"program\": \"zorcast\"}\n", "report", "holds a json document, not the printer page"},
        {"  [1, 2]\n", "csv", "holds a json document, not the forecast's csv"},
        {"<?xml version=\"1.0\"?>\n<svg/>\n", "summary", "holds an svg picture, not the ranked summary"},
        {"date,solar_flux,a_index\r\n2026-12-22,142,8\r\n", "csv", "holds csv of other columns, not the forecast's csv"},
        {"LONDON,51.5,.1\n", "report", "holds csv of other columns, not the printer page"},
        {page, "bands", "holds the printer page, not the band grid"},
        {summary, "report", "holds the ranked summary, not the printer page"},
        {"BANDS FROM MY STATION TO TOKYO, 03/21/90 (UTC HOURS)\n", "csv", "holds the band grid, not the forecast's csv"},
        {"notes of mine\n", "bands", "holds text of another kind, not the band grid"},
        {"", "report", nullptr},
        {nullptr, "summary", nullptr},
        {page, "report", nullptr},
        {"another program's page\f", "report", nullptr},
        {"another program's page\f", "csv", "holds the printer page, not the forecast's csv"},
        {summary, "summary", nullptr},
        {"BANDS FROM MY STATION TO TOKYO, 03/21/90 (UTC HOURS)\n", "bands", nullptr},
        {csv.c_str(), "csv", nullptr},
    };
    for (const HeldCase& c : cases) {
        BatchRun batch;
        if (c.holds != nullptr) batch.folder.write("out.txt", c.holds);
        batch.run({"report", "--format", c.format, "--output", "out.txt"});
        const std::string held = c.holds == nullptr ? "" : c.holds;
        if (c.refusal == nullptr) {
            EXPECT_EQ(batch.status, 0) << c.format << " onto " << held << ": " << batch.err;
            EXPECT_GT(batch.folder.read("out.txt").size(), held.size());
            continue;
        }
        EXPECT_EQ(batch.status, 2) << c.format << " onto " << held;
        EXPECT_EQ(batch.err, std::string("zorcast: --output out.txt ") + c.refusal +
                                 "; name another file, or move that one away to begin anew; see zorcast report "
                                 "--help.\n");
        EXPECT_EQ(batch.folder.read("out.txt"), held);
    }
}

// A whole document that fails keeps the file that was there.
TEST(OutputPolicy, AFailedDocumentKeepsTheOldFile) {
    BatchRun batch;
    batch.folder.write("out.json", "{\"kept\": true}\n");
    batch.folder.write("ZOR_PATH.DAT", "LONDON,51.5,.1\nCUT SHORT\n");
    batch.run({"report", "--format", "json", "--output", "out.json"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.folder.read("out.json"), "{\"kept\": true}\n");
}

// Whether the process holds open a file in the folder that has some bytes
// already, other than those the folder lists.
bool writesUnlistedFile(pid_t pid, const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
        const std::string target = std::filesystem::read_symlink(fd.path(), ignored).string();
        if (!target.starts_with(folder.string() + "/")) continue;
        const std::string name = target.substr(folder.string().size() + 1);
        struct stat status {};
        if (name.starts_with("ZOR_") || name == "out.json" || ::stat(fd.path().c_str(), &status) != 0) continue;
        if (status.st_size > 0) return true;
    }
    return false;
}

// A run killed while it writes a whole document leaves the old file and
// nothing beside it: no scratch copy piles up under a cron job.
TEST(OutputPolicy, AKilledRunLeavesNothingButTheTarget) {
    BatchRun batch;
    std::string list;
    for (int i = 0; i < 20000; ++i) list += "PLACE " + std::to_string(i) + "," + std::to_string(i % 80) + ",100\n";
    batch.folder.write("ZOR_PATH.DAT", list);
    batch.folder.write("out.json", "{\"kept\": true}\n");
    std::vector<std::string> arguments = {"report", "--format", "json", "--output", "out.json"};
    arguments.insert(arguments.begin() + 1, testing::marchWeather.begin(), testing::marchWeather.end());
    testing::ChildProcess run(arguments, {});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!writesUnlistedFile(run.pid(), batch.folder.path()) && std::chrono::steady_clock::now() < deadline) {
        ASSERT_FALSE(run.wait(std::chrono::milliseconds(0))) << "the run ended before it could be killed";
    }
    run.signal(SIGKILL);
    EXPECT_EQ(run.wait(), 128 + SIGKILL);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(batch.folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ZOR_PATH.DAT", "ZOR_QTH.DAT", "out.json"}));
    EXPECT_EQ(batch.folder.read("out.json"), "{\"kept\": true}\n");
}

// A replaced file keeps its mode, and a link stays a link to the file it names.
TEST(OutputPolicy, AReplacedFileKeepsItsModeAndItsLink) {
    BatchRun batch;
    batch.folder.write("kept.json", "old\n");
    ASSERT_EQ(::chmod("kept.json", 0600), 0);
    ASSERT_EQ(::symlink("kept.json", "link.json"), 0);
    batch.run({"forecast", "--to", "PM95", "--format", "json", "--output", "link.json"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    struct stat link {};
    ASSERT_EQ(::lstat("link.json", &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    struct stat kept {};
    ASSERT_EQ(::stat("kept.json", &kept), 0);
    EXPECT_EQ(kept.st_mode & 07777, 0600u);
    EXPECT_TRUE(batch.folder.read("kept.json").starts_with("{\n  \"program\""));
}

// A whole document whose target is no regular file is written into it: a
// FIFO stays a FIFO and its reader gets the whole map; a device stays a device.
TEST(OutputPolicy, ADeviceOrAFifoIsWrittenIntoNeverReplaced) {
    BatchRun batch;
    ASSERT_EQ(::mkfifo("map.fifo", 0600), 0);
    std::string read;
    std::thread reader([&] {
        const int fd = ::open("map.fifo", O_RDONLY);
        char buffer[65536];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) read.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
    });
    batch.run({"map", "--step", "10", "--hour", "3", "--format", "json", "--output", "map.fifo"});
    reader.join();
    EXPECT_EQ(batch.status, 0) << batch.err;
    struct stat fifo {};
    ASSERT_EQ(::lstat("map.fifo", &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
    EXPECT_TRUE(read.starts_with("{") && read.ends_with("}\n")) << read.size();

    batch.run({"map", "--step", "10", "--hour", "3", "--format", "svg", "--output", "/dev/full"});
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(batch.err.find("No space left on device"), std::string::npos) << batch.err;
    struct stat device {};
    ASSERT_EQ(::lstat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

struct InputCase {
    std::vector<std::string> arguments;  // without --output
    const char* input;                   // the file --output names
    const char* what;                    // as the sentence names it
};

// --output may not name any file the run reads: the run would write into its own input.
TEST(OutputPolicy, TheOutputIsNeverAnInput) {
    const InputCase cases[] = {
        {{"forecast", "--to", "PM95"}, "ZOR_QTH.DAT", "the home-station file"},
        {{"forecast", "--to", "PM95", "--qth", "HOME.DAT"}, "HOME.DAT", "the home-station file"},
        {{"forecast", "--to", "JA1ABC", "--cty", "CTY.DAT"}, "CTY.DAT", "the prefix file"},
        {{"forecast", "--to", "PM95", "--bulletin", "WWV.TXT", "--activity", "2"}, "WWV.TXT", "the bulletin"},
        {{"report"}, "ZOR_PATH.DAT", "the path list"},
        {{"report", "--paths", "LIST.DAT"}, "LIST.DAT", "the path list"},
        {{"map", "--cty", "CTY.DAT"}, "CTY.DAT", "the prefix file"},
        {{"outlook", "--outlook", "27DO.TXT", "--to", "PM95", "--activity", "2"}, "27DO.TXT", "the outlook table"},
        {{"outlook", "--outlook", "27DO.TXT", "--to", "PM95", "--activity", "2", "--cty", "CTY.DAT"}, "CTY.DAT",
         "the prefix file"},
    };
    for (const InputCase& c : cases) {
        BatchRun batch;
        for (const char* name : {"HOME.DAT", "CTY.DAT", "WWV.TXT", "LIST.DAT", "27DO.TXT"}) {
            batch.folder.write(name, "the input\n");
        }
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--output", std::string("./") + c.input});
        batch.run(arguments, arguments[0] != "outlook");
        EXPECT_EQ(batch.status, 2) << c.input;
        EXPECT_NE(batch.err.find(std::string("is ") + c.what + " the run reads"), std::string::npos) << batch.err;
        if (std::string(c.input) != "ZOR_QTH.DAT" && std::string(c.input) != "ZOR_PATH.DAT") {
            EXPECT_EQ(batch.folder.read(c.input), "the input\n") << c.input;
        }
    }
}

// Sets an environment variable (or unsets it, for nothing) until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// The dialogue's output device is kept off the same files, found as a
// command with no options finds them: here, else in the configuration folder.
TEST(OutputPolicy, TheDialoguesDeviceIsNeverAnOwnInput) {
    testing::ScratchFolder here;
    ::setenv("XDG_CONFIG_HOME", (here.path() / "config").c_str(), 1);
    std::filesystem::create_directories(here.path() / "config/zorcast");
    here.write("config/zorcast/ZOR_QTH.DAT", testing::myStationFile);
    here.write("ZOR_PATH.DAT", "LONDON,51.5,.1\n");
    here.write("cty.dat", "the input\n");
    here.write("PRN", "");
    std::filesystem::create_symlink("ZOR_PATH.DAT", here.path() / "LIST");
    const struct {
        const char* name;
        std::optional<std::string> input;
    } cases[] = {
        {"ZOR_PATH.DAT", "the path list"},
        {"LIST", "the path list"},
        {"config/zorcast/ZOR_QTH.DAT", "the home-station file"},
        {"./cty.dat", "the prefix file"},
        {"PRN", std::nullopt},
        {"NEW.TXT", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ownInputFileAt(c.name), c.input) << c.name;
    {
        const ScopedVariable cache("XDG_CACHE_HOME", (here.path() / "cache").c_str());
        std::filesystem::create_directories(here.path() / "cache/zorcast");
        EXPECT_EQ(ownInputFileAt("cache/zorcast/27-day-outlook.txt"), "the kept copy of the 27-day outlook");
    }
    ::unsetenv("XDG_CONFIG_HOME");  // as every test starts
}

struct KeptCase {
    const char* output;   // what --output names, in a folder with cache/, config/ and home/
    const char* format;   // a stream or a whole document
    bool cacheFromHome;   // XDG_CACHE_HOME unset: the kept copies are in ~/.cache/zorcast
    const char* refusal;  // what the sentence says, or nullptr when the run writes
};

// The files the operator keeps for every run are never written over, under
// any name: the copies zorcast fetch keeps, even one not fetched yet, and the
// station of the configuration folder, even when this folder has its own.
TEST(OutputPolicy, TheKeptFilesAreNeverAnOutput) {
    const char* bulletin = "is the kept copy of the Geophysical Alert Message the run reads";
    const char* station = "is the kept home-station file the run reads";
    const KeptCase cases[] = {
        {"cache/zorcast/wwv.txt", "report", false, bulletin},
        {"cache/zorcast/wwv.txt", "json", false, bulletin},
        {"cache/zorcast/27-day-outlook.txt", "csv", false, "is the kept copy of the 27-day outlook the run reads"},
        {"kept-link", "json", false, bulletin},
        {"dangling-link", "report", false, "is the kept copy of the predicted solar cycle the run reads"},
        {"home/.cache/zorcast/wwv.txt", "report", true, bulletin},
        {"config/zorcast/ZOR_QTH.DAT", "json", false, station},
        {"station-link", "report", false, station},
        {"cache/zorcast/notes.txt", "report", false, nullptr},
        {"cache/wwv.txt", "report", false, nullptr},
        {"config/ZOR_QTH.DAT", "json", false, nullptr},
    };
    for (const KeptCase& c : cases) {
        BatchRun batch;
        const std::filesystem::path folder = batch.folder.path();
        for (const char* made : {"cache/zorcast", "config/zorcast", "home/.cache/zorcast"}) {
            std::filesystem::create_directories(folder / made);
        }
        for (const char* copy : {"cache/zorcast/wwv.txt", "home/.cache/zorcast/wwv.txt", "config/zorcast/ZOR_QTH.DAT"}) {
            batch.folder.write(copy, "kept\n");
        }
        ASSERT_EQ(::symlink("cache/zorcast/wwv.txt", "kept-link"), 0);
        ASSERT_EQ(::symlink("cache/zorcast/predicted-solar-cycle.json", "dangling-link"), 0);
        ASSERT_EQ(::symlink((folder / "config/zorcast/ZOR_QTH.DAT").c_str(), "station-link"), 0);
        const ScopedVariable cache("XDG_CACHE_HOME", c.cacheFromHome ? nullptr : (folder / "cache").c_str());
        const ScopedVariable config("XDG_CONFIG_HOME", (folder / "config").c_str());
        const ScopedVariable home("HOME", (folder / "home").c_str());
        batch.run({"forecast", "--to", "PM95", "--format", c.format, "--output", c.output});
        if (c.refusal == nullptr) {
            EXPECT_EQ(batch.status, 0) << c.output << ": " << batch.err;
            continue;
        }
        EXPECT_EQ(batch.status, 2) << c.output << " " << c.format;
        EXPECT_NE(batch.err.find(std::string("zorcast: --output ") + c.output), std::string::npos) << batch.err;
        EXPECT_NE(batch.err.find(c.refusal), std::string::npos) << batch.err;
        EXPECT_NE(batch.err.find("; name another file; see zorcast forecast --help.\n"), std::string::npos) << batch.err;
        for (const char* copy : {"cache/zorcast/wwv.txt", "home/.cache/zorcast/wwv.txt", "config/zorcast/ZOR_QTH.DAT"}) {
            EXPECT_EQ(batch.folder.read(copy), "kept\n") << c.output;
        }
        EXPECT_FALSE(batch.folder.exists("cache/zorcast/27-day-outlook.txt"));
        EXPECT_FALSE(batch.folder.exists("cache/zorcast/predicted-solar-cycle.json"));
    }
}

// A pseudo-terminal for the run's standard output; what the run wrote to it is read back.
class Terminal {
public:
    Terminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            terminal_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        }
    }
    ~Terminal() {
        if (terminal_ >= 0) ::close(terminal_);
        if (master_ >= 0) ::close(master_);
    }
    int fd() const { return terminal_; }
    // What the terminal has been sent so far.
    std::string shown() const {
        std::string text;
        char buffer[65536];
        for (;;) {
            pollfd ready{master_, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0) break;
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

private:
    int master_ = -1;
    int terminal_ = -1;
};

int runOn(const Terminal& terminal, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin() + 1, testing::marchWeather.begin(), testing::marchWeather.end());
    const int errors = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int status = runCommandLine(arguments, terminal.fd(), errors);
    ::close(errors);
    return status;
}

// Bytes of a picture would only disturb a terminal.
TEST(OutputPolicy, APngGoesToAFileOnly) {
    BatchRun batch;
    const Terminal terminal;
    ASSERT_GE(terminal.fd(), 0);
    EXPECT_EQ(runOn(terminal, {"map", "--format", "png", "--step", "10"}), 2);
    EXPECT_EQ(batch.folder.read("stderr.txt"),
              "zorcast: a png map is no text for a terminal; give --output FILE; see zorcast map --help.\n");
}

// A forecast on a terminal is the dialogue's screen of it; the printer page goes to files and pipes.
TEST(OutputPolicy, AForecastOnATerminalIsItsScreen) {
    BatchRun batch;
    const Terminal terminal;
    ASSERT_GE(terminal.fd(), 0);
    ::setenv("TERM", "xterm", 1);
    ::unsetenv("NO_COLOR");
    ASSERT_EQ(runOn(terminal, {"forecast", "--to", "JO01"}), 0) << batch.folder.read("stderr.txt");
    const std::string shown = terminal.shown();
    EXPECT_NE(shown.find("RADIO PATH FROM MY STATION TO JO01"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" UTC    LST    BANDWIDTH    MUF    FOT    UTC    LST    BANDWIDTH    MUF    FOT "),
              std::string::npos);
    EXPECT_NE(shown.find("\x1b[91;40m"), std::string::npos);  // the summary's colours
    EXPECT_EQ(shown.find('\f'), std::string::npos);           // no page of a printer
    batch.run({"forecast", "--to", "JO01"});
    EXPECT_NE(batch.out.find("U.T.C."), std::string::npos);
    EXPECT_NE(batch.out.find('\f'), std::string::npos);
}

// The band grid on a terminal is its text in colour, written as it is:
// nothing of the interactive console (its modes, its cursor) comes with it.
TEST(OutputPolicy, TheBandGridOnATerminalIsTextInColourOnly) {
    BatchRun batch;
    const Terminal terminal;
    ASSERT_GE(terminal.fd(), 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(terminal.fd(), &before), 0);
    ::setenv("TERM", "xterm", 1);
    ::unsetenv("NO_COLOR");
    ASSERT_EQ(runOn(terminal, {"forecast", "--to", "JO01", "--format", "bands"}), 0) << batch.folder.read("stderr.txt");
    const std::string shown = terminal.shown();
    termios after{};
    ASSERT_EQ(::tcgetattr(terminal.fd(), &after), 0);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    ASSERT_NE(shown.find("BANDS FROM MY STATION TO JO01"), std::string::npos);
    EXPECT_NE(shown.find("\x1b[30;102m##"), std::string::npos);  // a best cell, black on light green
    for (std::size_t at = shown.find('\x1b'); at != std::string::npos; at = shown.find('\x1b', at + 1)) {
        const std::size_t end = shown.find_first_not_of("0123456789;", at + 2);
        EXPECT_TRUE(shown.compare(at, 2, "\x1b[") == 0 && end != std::string::npos && shown[end] == 'm')
            << "a sequence other than a colour at " << at << ": " << shown.substr(at, 8);
    }
}

}  // namespace
}  // namespace zorcast
