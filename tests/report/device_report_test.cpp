#include "report/device_report.h"

#include "support/forecast_fixtures.h"
#include "support/scratch_folder.h"
#include "text/hour_text.h"
#include "text/table_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace zorcast {
namespace {

std::string golden(const char* name) {
    std::ifstream in(std::string(ZORCAST_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The report's lines as the paper sees them: each line feed moves one line
// down, so a run of n line feeds before CR LF leaves n + 1 empty lines.
std::vector<std::string> paperLines(const std::string& report) {
    std::vector<std::string> lines(1);
    for (char c : report) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r' && c != '\f') {
            lines.back() += c;
        }
    }
    return lines;
}

TEST(DeviceReport, MatchesTheGoldenReportByteForByte) {
    EXPECT_EQ(deviceReportText(testing::londonForecast()), golden("my_station_to_london.prn"));
}

TEST(DeviceReport, PageLayout) {
    const Forecast forecast = testing::londonForecast();
    const std::string report = deviceReportText(forecast);
    EXPECT_EQ(report.substr(0, 12), std::string(10, '\n') + "\r\n");
    EXPECT_EQ(report.back(), '\f');
    EXPECT_EQ(report.find('\f'), report.size() - 1);

    const std::vector<std::string> lines = paperLines(report);
    // Line 1 is the one the report begins on.
    EXPECT_EQ(lines[11], "        RADIO PATH FROM MY STATION TO LONDON");
    EXPECT_EQ(lines[16], "        ESTIMATED OVERALL SIGNAL QUALITY: RELATIVELY FAIR, 55 %");
    EXPECT_EQ(lines[21], "          U.T.C.  L.S.T.   OPTIMUM  BANDWIDTH      M.U.F.      F.O.T.");
    EXPECT_EQ(lines[21].size(), 69u);
    EXPECT_EQ(lines[22], "");
    for (int h = 0; h < 24; ++h) {
        const HourRow& hour = forecast.hours[h];
        EXPECT_EQ(lines[23 + h], "          " + std::string(hourLabel(hour.utcHour)) + "   " +
                                     std::string(hourLabel(hour.localHour)) + "      " + tableText(hour.bandLowMHz) +
                                     " to " + tableText(hour.bandHighMHz) + "        " + tableText(hour.mufMHz) +
                                     "       " + tableText(hour.fotMHz));
        EXPECT_EQ(lines[23 + h].size(), 68u);
    }
    for (int empty = 47; empty < 52; ++empty) EXPECT_EQ(lines[empty], "") << empty;
    EXPECT_EQ(lines[52], "         MUF=Maximum Useable Frequency  /  FOT=Optimum working frequency");
    EXPECT_EQ(lines[52].size(), 72u);
    EXPECT_EQ(lines.size(), 54u);  // the form feed stands on the line after the legend
}

TEST(DeviceReport, DaylightHeading) {
    Forecast forecast = testing::londonForecast();
    for (float daylight : {1.0f, 2.0f, -1.0f}) {
        forecast.parameters.daylightInForce = daylight;
        EXPECT_NE(deviceReportText(forecast).find("U.T.C.  L.D.T.   OPTIMUM"), std::string::npos) << daylight;
    }
}

TEST(DeviceReport, IsAppendedToTheDeviceAndRefusalIsTold) {
    testing::ScratchFolder folder;
    folder.write("PRN", "kept\n");
    const Forecast forecast = testing::londonForecast();
    OutputDevice device;
    ASSERT_TRUE(openOutputDevice(device, "PRN"));
    writeDeviceReport(device, forecast);
    EXPECT_TRUE(device.flush());
    writeDeviceReport(device, forecast);
    EXPECT_TRUE(device.flush());
    closeOutputDevice(device);
    const std::string report = deviceReportText(forecast);
    EXPECT_EQ(folder.read("PRN"), "kept\n" + report + report);

    ASSERT_TRUE(openOutputDevice(device, "/dev/full"));
    writeDeviceReport(device, forecast);
    EXPECT_FALSE(device.flush());
}

}  // namespace
}  // namespace zorcast
