#include "report/csv_report.h"
#include "support/child_process.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace zorcast {
namespace {

using namespace std::chrono_literals;
using testing::ChildProcess;
using testing::ScratchFolder;

const std::vector<std::string> weather = {"--flux", "150", "--a-index", "10", "--k-index", "3", "--activity",
                                          "2",      "--field", "4",   "--date",    "03/21/90"};

std::vector<std::string> withWeather(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin() + 1, weather.begin(), weather.end());
    return arguments;
}

// A folder with the home station and a path list of that many destinations.
struct Folder {
    ScratchFolder folder;
    explicit Folder(int destinations = 3) {
        folder.write("ZOR_QTH.DAT", testing::myStationFile);
        std::string list;
        for (int i = 0; i < destinations; ++i) {
            list += "DESTINATION " + std::to_string(i) + ", " + std::to_string(i % 170 - 85) + ", " +
                    std::to_string(i % 360 - 180) + "\n";
        }
        folder.write("ZOR_PATH.DAT", list);
    }
    std::uintmax_t size(const char* name) const {
        std::error_code ignored;
        const auto size = std::filesystem::file_size(folder.path() / name, ignored);
        return ignored ? 0 : size;
    }
};

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t found = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

void waitForSize(const Folder& f, const char* name, std::uintmax_t bytes) {
    for (int i = 0; i < 2000 && f.size(name) < bytes; ++i) std::this_thread::sleep_for(1ms);
}

// Each terminating signal stops a long general report between two
// destinations: 128 + the signal, and only whole reports in the file.
TEST(Signals, StopALongReportWithWholeReportsOnly) {
    Folder f(100000);
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        std::filesystem::remove(f.folder.path() / "OUT.PRN");
        ChildProcess child(withWeather({"report", "--output", "OUT.PRN"}), {});
        waitForSize(f, "OUT.PRN", 200000);
        child.signal(signalNumber);
        ASSERT_EQ(child.wait(), 128 + signalNumber) << signalNumber;
        EXPECT_EQ(child.errors(), "");
        const std::string out = f.folder.read("OUT.PRN");
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out.back(), '\f');
        EXPECT_EQ(count(out, "\f"), count(out, "RADIO PATH FROM MY STATION TO "));
        EXPECT_LT(count(out, "\f"), 100000u);
    }
}

// A json report stopped by a signal is closed after the destinations it
// holds: what went out parses; with --output the old file stays.
TEST(Signals, AStoppedJsonReportStillParses) {
    Folder f(100000);
    {
        const int out = ::open("out.json", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ChildProcess child(withWeather({"report", "--format", "json"}), ChildProcess::Options::withOutput(out));
        ::close(out);
        waitForSize(f, "out.json", 300000);
        child.signal(SIGTERM);
        ASSERT_EQ(child.wait(), 128 + SIGTERM);
        const nlohmann::json document = nlohmann::json::parse(f.folder.read("out.json"));
        ASSERT_TRUE(document.contains("destinations"));
        EXPECT_GT(document["destinations"].size(), 0u);
        EXPECT_LT(document["destinations"].size(), 100000u);
    }
    f.folder.write("kept.json", "{\"kept\": true}\n");
    ChildProcess child(withWeather({"report", "--format", "json", "--output", "kept.json"}), {});
    std::this_thread::sleep_for(300ms);
    child.signal(SIGTERM);
    ASSERT_EQ(child.wait(), 128 + SIGTERM);
    EXPECT_EQ(f.folder.read("kept.json"), "{\"kept\": true}\n");
}

// A map stopped by a signal ends one of two ways, whenever the signal
// comes: before the new file stood, 128 + the signal with the old file
// kept; after it, 0 with the new file whole. Never the new file with 143.
TEST(Signals, AStoppedMapKeepsTheOldFileOrEndsAsDone) {
    Folder f;
    int stoppedEarly = 0;
    for (const auto delay : {0ms, 50ms, 200ms, 800ms, 3000ms}) {
        f.folder.write("map.json", "{\"kept\": true}\n");
        ChildProcess child(withWeather({"map", "--step", "2", "--hours", "all", "--format", "json", "--output", "map.json"}),
                           {});
        std::this_thread::sleep_for(delay);
        child.signal(SIGTERM);
        const std::optional<int> status = child.wait();
        ASSERT_TRUE(status);
        const std::string file = f.folder.read("map.json");
        if (*status == 128 + SIGTERM) {
            ++stoppedEarly;
            EXPECT_EQ(file, "{\"kept\": true}\n") << delay.count();
        } else {
            EXPECT_EQ(*status, 0) << delay.count();
            const nlohmann::json document = nlohmann::json::parse(file);
            EXPECT_TRUE(document.contains("points")) << delay.count();
        }
    }
    EXPECT_GT(stoppedEarly, 0);
}

// open() waits for a FIFO's other end; a signal ends that wait like any other.
TEST(Signals, EndTheWaitForAFifo) {
    Folder f;
    ASSERT_EQ(::mkfifo("FIFO", 0600), 0);
    const std::vector<std::vector<std::string>> runs = {
        withWeather({"report", "--paths", "FIFO"}),
        {"report", "--bulletin", "FIFO", "--activity", "2"},
        withWeather({"report", "--output", "FIFO"}),
    };
    for (const std::vector<std::string>& arguments : runs) {
        ChildProcess child(arguments, {});
        std::this_thread::sleep_for(150ms);
        child.signal(SIGTERM);
        EXPECT_EQ(child.wait(), 128 + SIGTERM) << arguments[1];
        EXPECT_EQ(child.errors(), "") << arguments[1];
    }
    // The dialogue's device: O at the menu, then the FIFO's name.
    int answers[2];
    ASSERT_EQ(::pipe(answers), 0);
    const std::string typed = "150\n10\n3\n2\n4\n03/21/90\nO\nFIFO\n";
    ASSERT_EQ(::write(answers[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    ChildProcess dialogue({}, ChildProcess::Options::withInput(answers[0]));
    std::this_thread::sleep_for(200ms);
    dialogue.signal(SIGINT);
    EXPECT_EQ(dialogue.wait(), 128 + SIGINT);
    EXPECT_EQ(dialogue.errors(), "");
    EXPECT_EQ(dialogue.output().find("CANNOT BE OPENED"), std::string::npos);
    ::close(answers[0]);
    ::close(answers[1]);
}

// A path list from a FIFO is reported a destination at a time, each report
// written before the next destination is waited for.
TEST(Fifos, APathListFromAFifoIsReportedAsItsDestinationsCome) {
    Folder f;
    ASSERT_EQ(::mkfifo("FIFO", 0600), 0);
    ChildProcess child(withWeather({"report", "--paths", "FIFO", "--output", "OUT.PRN"}), {});
    const int writer = ::open("FIFO", O_WRONLY);  // waits for the report to open it
    ASSERT_GE(writer, 0);
    const auto send = [&](const std::string& record) {
        ASSERT_EQ(::write(writer, record.data(), record.size()), static_cast<ssize_t>(record.size()));
    };
    const auto reports = [&] { return count(f.folder.read("OUT.PRN"), "\f"); };
    send("LONDON, 51.5, .1\n");
    for (int i = 0; i < 5000 && reports() < 1; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(reports(), 1u);
    send("TOKYO, 35.7, -139.7\n");
    ::close(writer);
    EXPECT_EQ(child.wait(), 0) << child.errors();
    EXPECT_EQ(reports(), 2u);
}

struct RefusedCase {
    std::vector<std::string> arguments;
    const char* output;  // what standard output is: a file name, or "closed"
    const char* said;
};

// A refused write is a failure, said in one sentence; never exit 0.
TEST(Failures, ARefusedWriteIsNeverSuccess) {
    Folder f;
    const RefusedCase cases[] = {
        {withWeather({"forecast", "--to", "JO01", "--format", "bands"}), "/dev/full",
         "zorcast: standard output did not take the report (No space left on device); check it and run again.\n"},
        {withWeather({"report"}), "/dev/full",
         "zorcast: standard output did not take the report (No space left on device); check it and run again.\n"},
        {withWeather({"report", "--format", "svg"}), "/dev/full",
         "zorcast: standard output did not take the report (No space left on device); check it and run again.\n"},
        {withWeather({"report", "--format", "summary"}), "closed",
         "zorcast: standard output did not take the report (Bad file descriptor); check it and run again.\n"},
        {{"--help"}, "/dev/full", "zorcast: standard output did not take the help text (No space left on device).\n"},
        {{"serve", "--help"}, "/dev/full",
         "zorcast: standard output did not take the help text (No space left on device).\n"},
        {{"map", "--help"}, "/dev/full", "zorcast: standard output did not take the help text (No space left on device).\n"},
        // A whole document to a device is written into it: the device is never replaced.
        {withWeather({"report", "--format", "json", "--output", "/dev/full"}), "/dev/null",
         "zorcast: /dev/full did not take the report (No space left on device); check it and run again.\n"},
        {withWeather({"map", "--step", "10", "--output", "/dev/full"}), "/dev/null",
         "zorcast: /dev/full did not take the map (No space left on device); check it and run again.\n"},
        {{"--version"}, "closed", "zorcast: standard output did not take the version (Bad file descriptor).\n"},
        {withWeather({"report", "--output", "/dev/full"}), "/dev/null",
         "zorcast: /dev/full did not take the report (No space left on device); check it and run again.\n"},
    };
    for (const RefusedCase& c : cases) {
        const std::string output = c.output;
        const int fd = output == "closed" ? -2 : ::open(c.output, O_WRONLY);
        ChildProcess child(c.arguments, ChildProcess::Options::withOutput(fd));
        if (fd >= 0) ::close(fd);
        EXPECT_EQ(child.wait(), 1) << c.arguments[0] << " to " << c.output;
        EXPECT_EQ(child.errors(), c.said) << c.arguments[0] << " to " << c.output;
    }
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
}

// `zorcast report | head -1`: the reader went away, and the run ends quietly
// with the status of a tool the pipe stopped.
TEST(Failures, ABrokenPipeEndsQuietly) {
    Folder f(2000);
    ChildProcess child(withWeather({"report"}), {});
    char first[64];
    ASSERT_GT(::read(child.outputFd(), first, sizeof first), 0);
    child.closeOutputPipe();
    EXPECT_EQ(child.wait(), 128 + SIGPIPE);
    EXPECT_EQ(child.errors(), "");
}

// A run that fails leaves the file it appends to as it was, so that running
// it again repeats no report.
TEST(WholeReports, AFailedRunLeavesTheOutputFileAsItWas) {
    Folder f(20);
    // A stream goes on only after its own kind: what yesterday's run of each left.
    const std::pair<const char*, std::string> formats[] = {
        {"report", "yesterday\f"},
        {"csv", csvHeader()},
        {"json", "yesterday\f"},
        {"bands", "BANDS FROM MY STATION TO LONDON, 03/20/90 (UTC HOURS)\n"},
        {"svg", "yesterday\f"},
        {"summary", "LONDON                    44 DEG   4268 MI  RELATIVELY FAIR           55 %  FOT 19.7 MHZ AT 15 UTC\n"},
    };
    for (const auto& [format, yesterday] : formats) {
        f.folder.write("DAILY.TXT", yesterday);
        ChildProcess child(withWeather({"report", "--format", format, "--output", "DAILY.TXT"}),
                           ChildProcess::Options::withFileSizeLimit(1000));
        EXPECT_EQ(child.wait(), 1) << format;
        EXPECT_NE(child.errors().find("(File too large)"), std::string::npos) << format;
        EXPECT_EQ(f.folder.read("DAILY.TXT"), yesterday) << format;
    }
    f.folder.write("DAILY.TXT", "yesterday\f");
    // A list that stops short is a failure too: nothing of the run stays.
    f.folder.write("ZOR_PATH.DAT", "LONDON,51.5,.1\nTOKYO,35.7\n");
    ChildProcess child(withWeather({"report", "--output", "DAILY.TXT"}), {});
    EXPECT_EQ(child.wait(), 1);
    EXPECT_EQ(f.folder.read("DAILY.TXT"), "yesterday\f");
}

TEST(BoundedInput, EndlessFilesAreRefusedWithOneSentence) {
    Folder f;
    ChildProcess list(withWeather({"report", "--paths", "/dev/zero"}), {});
    EXPECT_EQ(list.wait(), 1);
    EXPECT_EQ(list.errors(), "zorcast: the path list /dev/zero stops short: line 1 is longer than 65536 characters, "
                             "which no record of a path list is; 0 destinations were forecast before it.\n");
    ChildProcess bulletin({"report", "--bulletin", "/dev/zero", "--activity", "2"}, {});
    EXPECT_EQ(bulletin.wait(), 1);
    EXPECT_EQ(bulletin.errors(), "zorcast: the bulletin /dev/zero is larger than 1 MB, which no Geophysical Alert "
                                 "Message is; give the saved message itself.\n");
    ChildProcess home(withWeather({"forecast", "--qth", "/dev/zero", "--to", "JO01"}), {});
    EXPECT_EQ(home.wait(), 1);
    EXPECT_NE(home.errors().find("line 1 is longer than 65536 characters"), std::string::npos);
}

// The dialogue answered from a pipe that says what it is given and then
// never stops: the same byte, endlessly, until the program stops reading.
struct EndlessAnswers {
    int pipe[2] = {-1, -1};
    std::thread writer;
    ChildProcess child;
    EndlessAnswers(const std::string& answers, char endless)
        : child({}, ChildProcess::Options::withInput(openPipe(pipe), ::open("/dev/null", O_WRONLY))) {
        ::close(pipe[0]);
        writer = std::thread([this, answers, endless] {
            const std::string more(64 * 1024, endless);
            ::write(pipe[1], answers.data(), answers.size());
            while (::write(pipe[1], more.data(), more.size()) > 0) {
            }
        });
    }
    ~EndlessAnswers() {
        child.wait(5s);
        ::close(pipe[1]);  // ends the writer, should the program still be reading
        writer.join();
    }
    static int openPipe(int (&fds)[2]) {
        std::signal(SIGPIPE, SIG_IGN);  // the writer learns of the end from write's EPIPE
        return ::pipe(fds) == 0 ? fds[0] : -1;
    }
};

// Input that is no answers, endless or binary, ends the dialogue with one
// sentence and 1, as an endless file ends a command; it is read no further
// than a line of a file.
TEST(BoundedInput, EndlessOrBinaryAnswersEndTheDialogueWithOneSentence) {
    Folder f;
    const struct {
        const char* answers;
        char endless;
        const char* said;
    } cases[] = {
        {"", '\0', "line 1 holds a NUL byte, which no answer does; give the answers as text, one a line"},
        {"150\n", '1', "line 2 is longer than 65536 characters, which no answer is; give one answer a line"},
        {"150\n10\n3\n2\n4\n03/21/90\n\nLONDON\n51.5,.1\n", 'X',
         "line 10 is longer than 65536 characters, which no answer is; give one answer a line"},
    };
    for (const auto& c : cases) {
        EndlessAnswers run(c.answers, c.endless);
        EXPECT_EQ(run.child.wait(5s), 1) << c.said;
        EXPECT_EQ(run.child.errors(), "zorcast: the answers on standard input stop short: " + std::string(c.said) + ".\n");
    }
    std::signal(SIGPIPE, SIG_DFL);
    ChildProcess zeros({}, ChildProcess::Options::withInput(::open("/dev/zero", O_RDONLY), ::open("/dev/null", O_WRONLY)));
    EXPECT_EQ(zeros.wait(5s), 1);
}

// A script holds one answer a line: the line end after a review key, or
// after the key that ends a notice, goes with the key. A device name that
// is a file the program reads is refused, and the list stays readable.
TEST(Scripts, OneAnswerALine) {
    Folder f;
    const std::string list = f.folder.read("ZOR_PATH.DAT");
    int answers[2];
    ASSERT_EQ(::pipe(answers), 0);
    const std::string typed = "150\n10\n3\n2\n4\n03/21/90\nO\nZOR_PATH.DAT\nK\n\nLONDON\n51.5,.1\nL\nX\nR\nG\nQ\n";
    ASSERT_EQ(::write(answers[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    ::close(answers[1]);
    ChildProcess child({}, ChildProcess::Options::withInput(answers[0]));
    ::close(answers[0]);
    const std::string shown = child.output();
    EXPECT_EQ(child.wait(), 0) << child.errors();
    EXPECT_NE(shown.find("THE OUTPUT DEVICE \"ZOR_PATH.DAT\" IS THE PATH LIST THE PROGRAM READS"), std::string::npos);
    EXPECT_EQ(shown.find("TO (Location) -> G"), std::string::npos);
    EXPECT_EQ(count(shown, "RADIO PATH FROM MY STATION TO "), 4u);  // LONDON, then the list's three
    EXPECT_EQ(f.folder.read("ZOR_PATH.DAT"), list);
    const std::string prn = f.folder.read("PRN");
    EXPECT_EQ(std::count(prn.begin(), prn.end(), '\f'), 4);
}

// A pipe can be read only once: every format reads the list in one pass.
TEST(OnePass, APipedPathListGivesEveryFormat) {
    Folder f;
    for (const char* format : {"svg", "summary", "json"}) {
        int list[2];
        ASSERT_EQ(::pipe(list), 0);
        const std::string text = "LONDON,51.5,.1\nTOKYO,35.7,-139.7\nCAPE TOWN,-33.9,-18.4\n";
        ASSERT_EQ(::write(list[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
        ::close(list[1]);
        const int out = ::open("OUT", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ChildProcess child(withWeather({"report", "--paths", "/dev/stdin", "--format", format}),
                           ChildProcess::Options::withInput(list[0], out));
        ::close(list[0]);
        ::close(out);
        EXPECT_EQ(child.wait(), 0) << format << child.errors();
        const std::string output = f.folder.read("OUT");
        for (const char* name : {"LONDON", "TOKYO", "CAPE TOWN"}) EXPECT_NE(output.find(name), std::string::npos);
        if (std::string_view(format) == "svg") {
            EXPECT_EQ(count(output, "<g transform="), 3u);
            EXPECT_NE(output.find("height=\"1680\""), std::string::npos);
        }
    }
}

// A name made of control characters reaches standard error as "?", as on the screen.
TEST(Messages, ControlCharactersFromFilesNeverReachTheTerminal) {
    Folder f;
    f.folder.write("ZOR_PATH.DAT", "\x1b]0;PWNED\a\x1b[2J,x,0\n");
    ChildProcess list(withWeather({"report"}), {});
    EXPECT_EQ(list.wait(), 1);
    const std::string said = list.errors();
    EXPECT_NE(said.find("?]0;PWNED??[2J"), std::string::npos) << said;
    EXPECT_EQ(said.find_first_of("\x1b\a"), std::string::npos);

    f.folder.write("ZOR_QTH.DAT", "MY STATION\n44.5,100\n\x1b]0;PWNED\a\n1\n");
    ChildProcess dialogue({}, {});
    EXPECT_EQ(dialogue.wait(), 1);
    const std::string startUp = dialogue.errors();
    EXPECT_NE(startUp.find("line 3 holds \"?]0;PWNED?\" where the time-zone offset"), std::string::npos) << startUp;
    EXPECT_EQ(startUp.find_first_of("\x1b\a"), std::string::npos);
}

// Started without its standard input, the dialogue sees the end of input
// and ends; it never takes its own signal pipe for the keyboard.
TEST(ClosedDescriptors, AClosedStandardInputIsTheEndOfInput) {
    Folder f;
    ChildProcess child({}, ChildProcess::Options::withInput(-2, ::open("/dev/null", O_WRONLY)));
    EXPECT_EQ(child.wait(5s), 0);
}

// A dialogue whose screen takes nothing ends at once with one sentence, as
// the command line does; it does not answer questions no one can see.
TEST(ClosedDescriptors, AScreenThatCannotBeWrittenEndsTheDialogueWith1) {
    Folder f;
    f.folder.write("answers.txt", "150\n10\n3\n2\n4\n03/21/90\nLONDON\n51.5,.1\nR\n");
    struct Case {
        int output;
        const char* reason;
    };
    for (const Case c : {Case{-2, "Bad file descriptor"}, Case{::open("/dev/full", O_WRONLY), "No space left"}}) {
        ChildProcess child({}, ChildProcess::Options::withInput(::open("answers.txt", O_RDONLY), c.output));
        EXPECT_EQ(child.wait(5s), 1) << c.reason;
        const std::string errors = child.errors();
        EXPECT_TRUE(errors.starts_with("zorcast: the screen could not be written (")) << errors;
        EXPECT_NE(errors.find(c.reason), std::string::npos) << errors;
    }
}

// The program starts with the C and C++ libraries alone: librsvg, libcurl
// and libmicrohttpd (and all they load in their turn) are opened only by
// the commands that use them.
TEST(StartUp, TheOptionalFeaturesLibrariesAreNotLoadedAtStart) {
    const std::string listing = "ldd " + std::string(ZORCAST_BINARY_PATH) + " > libraries.txt";
    ASSERT_EQ(std::system(listing.c_str()), 0);
    std::ifstream file("libraries.txt");
    const std::string libraries((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (const char* library : {"librsvg", "libcairo", "libcurl", "libmicrohttpd", "libssl", "libgnutls", "libglib"}) {
        EXPECT_EQ(libraries.find(library), std::string::npos) << library << " in\n" << libraries;
    }
    EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
}

TEST(SmallEdges, VersionTakesNothingAfterIt) {
    ChildProcess child({"--version", "--bogus"}, {});
    EXPECT_EQ(child.wait(), 2);
    EXPECT_EQ(child.errors(), "zorcast: --version takes nothing after it; see zorcast --help.\n");
}

// A piped general report starts each destination and the menu after it on a line of its own.
TEST(SmallEdges, APipedGeneralReportKeepsTheMenuOnItsOwnLine) {
    Folder f;
    int answers[2];
    ASSERT_EQ(::pipe(answers), 0);
    const std::string typed = "150\n10\n3\n2\n4\n03/21/90\nG\nQ\n";
    ASSERT_EQ(::write(answers[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    ::close(answers[1]);
    ChildProcess child({}, ChildProcess::Options::withInput(answers[0]));
    ::close(answers[0]);
    const std::string shown = child.output();
    EXPECT_EQ(child.wait(), 0);
    EXPECT_NE(shown.find("\nENTER LOCATION OF TRANSMITTER,\n"), std::string::npos);
    EXPECT_NE(shown.find("\n        RADIO PATH FROM MY STATION TO DESTINATION 1\n"), std::string::npos);
    EXPECT_EQ(count(shown, "ENTER LOCATION OF TRANSMITTER,"), count(shown, "\nENTER LOCATION OF TRANSMITTER,"));
}

}  // namespace
}  // namespace zorcast
