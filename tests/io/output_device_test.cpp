#include "io/output_device.h"

#include "support/file_size_limit.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zorcast {
namespace {

using testing::FileSizeLimit;
using testing::ScratchFolder;

TEST(OutputDevice, AppendsToWhatTheFileHoldsAndCreatesAMissingOne) {
    ScratchFolder folder;
    folder.write("PRN", "earlier text\n");
    OutputDevice device;
    ASSERT_TRUE(openOutputDevice(device, "PRN"));
    device.write("report");
    EXPECT_TRUE(device.flush());
    EXPECT_TRUE(closeOutputDevice(device));
    EXPECT_EQ(folder.read("PRN"), "earlier text\nreport");

    OutputDevice fresh;
    ASSERT_TRUE(openOutputDevice(fresh, "NEW.TXT"));
    EXPECT_TRUE(folder.exists("NEW.TXT"));
    EXPECT_EQ(fresh.name(), "NEW.TXT");
}

// What a file holds already is read back from its start, however it is
// opened for appending; a device holds nothing to read.
TEST(OutputDevice, TellsTheFirstBytesOfAFileOnly) {
    ScratchFolder folder;
    folder.write("PRN", "earlier text\n");
    ASSERT_EQ(::chmod("PRN", 0200), 0);  // write only: read through a descriptor of its own
    OutputDevice device;
    ASSERT_TRUE(openOutputDevice(device, "PRN"));
    device.write("report");
    ASSERT_TRUE(device.flush());
    if (::geteuid() != 0) {
        EXPECT_EQ(device.firstBytes(100), "") << "a file that cannot be read";
    }
    ASSERT_EQ(::chmod("PRN", 0600), 0);
    EXPECT_EQ(device.firstBytes(100), "earlier text\nreport");
    EXPECT_EQ(device.firstBytes(7), "earlier");

    OutputDevice printer;
    ASSERT_TRUE(openOutputDevice(printer, "/dev/null"));
    EXPECT_EQ(printer.firstBytes(100), "");
}

TEST(OutputDevice, AFullDeviceIsReportedAtFlush) {
    OutputDevice device;
    ASSERT_TRUE(openOutputDevice(device, "/dev/full"));
    device.write("report");
    EXPECT_FALSE(device.flush());
    EXPECT_EQ(device.lastErrorText(), "No space left on device");
}

TEST(OutputDevice, ANameThatCannotBeOpenedSaysWhy) {
    ScratchFolder folder;
    std::filesystem::create_directory(folder.path() / "PRN");
    OutputDevice device;
    EXPECT_FALSE(openOutputDevice(device, "PRN"));
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.lastErrorText(), "Is a directory");
    EXPECT_FALSE(openOutputDevice(device, "no/such/folder/PRN"));
}

// A file that fills up keeps the reports it took whole and nothing of the
// one it cut, so that the next report follows a whole one.
TEST(OutputDevice, AFileIsCutBackToItsLastWholeReport) {
    ScratchFolder folder;
    folder.write("PRN", "old\f");
    OutputDevice device;
    ASSERT_TRUE(openOutputDevice(device, "PRN"));
    EXPECT_TRUE(device.canCutBack());
    const std::string report(1000, 'r');
    {
        FileSizeLimit limit(2500);
        for (int i = 0; i < 3; ++i) device.write(report + "\f");
        const std::size_t ends[] = {1001, 2002, 3003};
        EXPECT_FALSE(device.flush(ends));
        EXPECT_EQ(device.lastErrorText(), "File too large");
        EXPECT_EQ(device.lastFlushedBytes(), 2002u);
        EXPECT_FALSE(device.lastFlushLeftPart());
        EXPECT_EQ(folder.read("PRN"), "old\f" + report + "\f" + report + "\f");
        // A single report that does not fit leaves nothing of itself.
        device.write(report + "\f");
        EXPECT_FALSE(device.flush());
        EXPECT_EQ(device.lastFlushedBytes(), 0u);
    }
    EXPECT_EQ(folder.read("PRN"), "old\f" + report + "\f" + report + "\f");
    device.write("next\f");
    EXPECT_TRUE(device.flush());
    EXPECT_EQ(folder.read("PRN"), "old\f" + report + "\f" + report + "\f" + "next\f");
}

// A device that is no file cannot be cut back: the refusal says that part
// of the report may stand in it.
TEST(OutputDevice, APrinterThatStopsMidReportMayHoldPartOfIt) {
    ScratchFolder folder;
    ASSERT_EQ(::mkfifo("LPT1", 0600), 0);
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    std::thread printer([] {
        const int fd = ::open("LPT1", O_RDONLY);
        char paper[3000];
        std::size_t taken = 0;
        while (taken < sizeof paper) {
            const ssize_t n = ::read(fd, paper + taken, sizeof paper - taken);
            if (n <= 0) break;
            taken += static_cast<std::size_t>(n);
        }
        ::close(fd);  // the printer goes off line
    });
    OutputDevice device;
    ASSERT_TRUE(openOutputDevice(device, "LPT1"));
    EXPECT_FALSE(device.canCutBack());
    const std::string report(300000, 'r');
    device.write(report);
    EXPECT_FALSE(device.flush());
    printer.join();
    std::signal(SIGPIPE, previous);
    EXPECT_EQ(device.lastErrorText(), "Broken pipe");
    EXPECT_TRUE(device.lastFlushLeftPart());
    EXPECT_GT(device.lastFlushedBytes(), 0u);
}

}  // namespace
}  // namespace zorcast
