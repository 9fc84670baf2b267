#include "text/hour_text.h"

#include "propagation/hourly_table.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zorcast {
namespace {

struct LabelCase {
    int timeZoneOffset, daylightInForce;
    int utcHour;
    const char* utcLabel;
    const char* localLabel;
};

TEST(HourLabel, IsTheLastFiveCharactersOfTheHoursNumberTextWithItsMinutes) {
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const std::string text = formatNumber(static_cast<float>(hour), NumberForm::Inner) + ":00";
        EXPECT_EQ(hourLabel(hour), text.substr(text.size() - 5)) << hour;
    }
}

class HourLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(HourLabelTest, AreFiveCharactersInZeroToTwentyThree) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(hourLabel(c.utcHour), c.utcLabel);
    EXPECT_EQ(hourLabel(localHourOf(c.utcHour, c.timeZoneOffset, c.daylightInForce)), c.localLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, HourLabelTest,
    ::testing::Values(LabelCase{-5, 1, 0, " 0:00", "20:00"}, LabelCase{-5, 1, 3, " 3:00", "23:00"},
                      LabelCase{-5, 1, 4, " 4:00", " 0:00"}, LabelCase{-5, 1, 23, "23:00", "19:00"},
                      LabelCase{0, 0, 9, " 9:00", " 9:00"}, LabelCase{0, 0, 10, "10:00", "10:00"},
                      LabelCase{-5, 0, 0, " 0:00", "19:00"}, LabelCase{10, 1, 20, "20:00", " 7:00"},
                      // Offsets that add up below -24 still give real hours.
                      LabelCase{-30, 0, 0, " 0:00", "18:00"}, LabelCase{-100, -3, 5, " 5:00", "22:00"},
                      LabelCase{32767, 0, 0, " 0:00", " 7:00"}));

}  // namespace
}  // namespace zorcast
