#include "io/output_device.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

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

}  // namespace
}  // namespace zorcast
