#include "cli/command_line.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

TEST(CommandLine, ForecastWithEveryOption) {
    const CommandLineParse parse = parseCommandLine(
        {"forecast", "--flux", "150", "--a-index=-3", "--k-index", "2.5", "--activity", "4", "--field", "0", "--date",
         "03/21/90", "--from", "FN31pr", "--to", "51.5,.1", "--from-name", "W1AW", "--to-name", "LONDON", "--qth",
         "HOME.DAT", "--output", "OUT.TXT", "--bulletin", "B.TXT", "--format", "csv"});
    ASSERT_EQ(parse.usageError, "");
    const CommandLine& line = parse.commandLine;
    EXPECT_EQ(line.command, Command::Forecast);
    EXPECT_EQ(line.solarFlux, 150.0f);
    EXPECT_EQ(line.aIndex, -3.0f);
    EXPECT_EQ(line.kIndex, 2.5f);
    EXPECT_EQ(line.solarActivity, 4.0f);
    EXPECT_EQ(line.geomagneticField, 0.0f);
    EXPECT_EQ(line.date, "03/21/90");
    EXPECT_EQ(line.from, "FN31pr");
    EXPECT_EQ(line.to, "51.5,.1");
    EXPECT_EQ(line.fromName, "W1AW");
    EXPECT_EQ(line.toName, "LONDON");
    EXPECT_EQ(line.homeStationFile, "HOME.DAT");
    EXPECT_EQ(line.outputFile, "OUT.TXT");
    EXPECT_EQ(line.bulletinFile, "B.TXT");
    EXPECT_EQ(line.format, OutputFormat::Csv);
}

TEST(CommandLine, HelpVersionAndReport) {
    EXPECT_EQ(parseCommandLine({}).commandLine.command, Command::Help);
    EXPECT_EQ(parseCommandLine({"--help"}).commandLine.command, Command::Help);
    EXPECT_EQ(parseCommandLine({"report", "--help"}).commandLine.command, Command::Help);
    EXPECT_EQ(parseCommandLine({"--version"}).commandLine.command, Command::Version);
    const CommandLineParse report = parseCommandLine({"report", "--paths", "LIST.DAT", "--format", "summary"});
    EXPECT_EQ(report.usageError, "");
    EXPECT_EQ(report.commandLine.pathListFile, "LIST.DAT");
    EXPECT_EQ(report.commandLine.format, OutputFormat::Summary);
}

struct UsageCase {
    std::vector<std::string> arguments;
    const char* error;
};

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, NamesTheOptionAndWhatItTakes) {
    EXPECT_EQ(parseCommandLine(GetParam().arguments).usageError, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, UsageErrorTest,
    ::testing::Values(
        UsageCase{{"predict"}, "zorcast: \"predict\" is no command; the commands are forecast, report, map, outlook and serve; see zorcast --help."},
        UsageCase{{"forecast", "--to", "1,2", "--flux", "64.9"},
                  "zorcast: --flux must be a number from 65 to 435, not \"64.9\"; see zorcast --help."},
        UsageCase{{"forecast", "--to", "1,2", "--flux", "high"},
                  "zorcast: --flux must be a number from 65 to 435, not \"high\"; see zorcast --help."},
        UsageCase{{"forecast", "--to", "1,2", "--k-index", "9.5"},
                  "zorcast: --k-index must be a number from 0 to 9, not \"9.5\"; see zorcast --help."},
        UsageCase{{"forecast", "--to", "1,2", "--activity", "5"},
                  "zorcast: --activity must be a number from 0 (very low) to 4 (very high), not \"5\"; see zorcast "
                  "--help."},
        UsageCase{{"forecast", "--to", "1,2", "--field", "-1"},
                  "zorcast: --field must be a number from 0 (severe storm) to 5 (quiet), not \"-1\"; see zorcast "
                  "--help."},
        UsageCase{{"forecast", "--to", "1,2", "--a-index", "1e3"},
                  "zorcast: --a-index must be a number of any size, not \"1e3\"; see zorcast --help."},
        UsageCase{{"forecast", "--to"}, "zorcast: --to needs a value; see zorcast --help."},
        UsageCase{{"forecast", "--flux", "150"}, "zorcast: forecast needs --to LAT,LON or a locator; see zorcast --help."},
        UsageCase{{"forecast", "--to", "1,2", "--format", "pdf"},
                  "zorcast: --format must be report, csv, json, bands or svg, not \"pdf\"; see zorcast --help."},
        UsageCase{{"forecast", "--to", "1,2", "--format", "summary"},
                  "zorcast: --format must be report, csv, json, bands or svg, not \"summary\"; see zorcast --help."},
        UsageCase{{"report", "--to", "1,2"}, "zorcast: --to goes with the forecast and outlook commands only; see zorcast --help."},
        UsageCase{{"forecast", "--to", "1,2", "--paths", "L"},
                  "zorcast: --paths goes with the report command only; see zorcast --help."},
        UsageCase{{"report", "--colour", "x"}, "zorcast: \"--colour\" is no option of the report command; see zorcast --help."},
        UsageCase{{"report", "stray"}, "zorcast: \"stray\" is no option; see zorcast --help."}));

}  // namespace
}  // namespace zorcast
