#include "cli/run_command_line.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zorcast {
namespace {

// Every machine format of both commands, from one fixed fixture (the home
// station, a path list with a quoted name, a pole and a neighbour, a summer
// date so that local time is daylight time), compared byte for byte with
// the files kept under tests/data/golden.
const std::string goldenFolder = std::string(ZORCAST_TEST_DATA) + "/golden/";

std::string goldenFile(const std::string& name) {
    std::ifstream in(goldenFolder + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string run(std::vector<std::string> arguments) {
    testing::ScratchFolder folder;
    folder.write("ZOR_QTH.DAT", goldenFile("ZOR_QTH.DAT"));
    folder.write("ZOR_PATH.DAT", goldenFile("ZOR_PATH.DAT"));
    const std::vector<std::string> weather = {"--flux", "150", "--a-index", "10", "--k-index",
                                              "3",      "--activity", "2", "--field", "4",
                                              "--date", "07/04/90"};
    arguments.insert(arguments.begin() + 1, weather.begin(), weather.end());
    const int outFd = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errFd = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int status = runCommandLine(arguments, outFd, errFd);
    ::close(outFd);
    ::close(errFd);
    EXPECT_EQ(status, 0) << folder.read("stderr.txt");
    return folder.read("stdout.txt");
}

struct GoldenCase {
    std::vector<std::string> arguments;
    const char* file;
};

TEST(GoldenOutput, EveryFormatOfBothCommands) {
    const std::vector<std::string> tokyo = {"--to", "35.7,-139.7", "--to-name", "TOKYO"};
    const auto forecast = [&](const char* format) {
        std::vector<std::string> arguments = {"forecast", "--format", format};
        arguments.insert(arguments.end(), tokyo.begin(), tokyo.end());
        return arguments;
    };
    const GoldenCase cases[] = {
        {forecast("csv"), "forecast_tokyo.csv"},
        {forecast("json"), "forecast_tokyo.json"},
        {forecast("bands"), "forecast_tokyo.bands"},
        {forecast("svg"), "forecast_tokyo.svg"},
        {{"report", "--format", "report"}, "report.prn"},
        {{"report", "--format", "csv"}, "report.csv"},
        {{"report", "--format", "json"}, "report.json"},
        {{"report", "--format", "bands"}, "report.bands"},
        {{"report", "--format", "svg"}, "report.svg"},
        {{"report", "--format", "summary"}, "report.summary"},
    };
    for (const GoldenCase& c : cases) {
        const std::string expected = goldenFile(c.file);
        ASSERT_FALSE(expected.empty()) << c.file;
        EXPECT_EQ(run(c.arguments), expected) << c.file;
    }
}

}  // namespace
}  // namespace zorcast
