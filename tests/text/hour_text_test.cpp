/*
 * Pins down clock labels five characters wide, in which a one-digit hour starts with a blank.
 * hourLabel is held against a text built from formatNumber, and timeLabel is held against
 * hourLabel in turn. The table cases take a UTC hour through localMinuteOfDay and hand the
 * resulting minute of the day to timeLabel, which covers offsets that cross midnight in both
 * directions.
 */
#include "text/hour_text.h"

#include "propagation/hourly_table.h"
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zorcast {
namespace {

struct LabelCase {
    // Both are hours added to the UTC hour, and either may hold a fraction: 13 + 10.5 + .5 is 24,
    // which wraps to 0:00.
    float timeZoneOffset, daylightInForce;
    int utcHour;
    const char* utcLabel;
    const char* localLabel;
};

TEST(HourLabel, IsTheLastFiveCharactersOfTheHoursNumberTextWithItsMinutes) {
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        // The number's text starts with a blank, so 7 gives " 7:00" and 12 gives " 12:00"; the
        // last five characters keep that blank for one digit and drop it for two.
        const std::string text = formatNumber(static_cast<float>(hour), NumberForm::Inner) + ":00";
        EXPECT_EQ(hourLabel(hour), text.substr(text.size() - 5)) << hour;
    }
}

class HourLabelTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(HourLabelTest, AreFiveCharactersInZeroToTwentyThree) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(hourLabel(c.utcHour), c.utcLabel);
    const int local = localMinuteOfDay(c.utcHour, c.timeZoneOffset, c.daylightInForce);
    // The split needs a minute already wrapped into one day: hour 0 at -3.5 + 1 is -150 minutes,
    // wrapped to 1290, which splits into 21 and 30.
    EXPECT_EQ(timeLabel(local / minutesPerHour, local % minutesPerHour), c.localLabel);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, HourLabelTest,
    ::testing::Values(LabelCase{-5, 1, 0, " 0:00", "20:00"}, LabelCase{-5, 1, 3, " 3:00", "23:00"},
                      LabelCase{-5, 1, 4, " 4:00", " 0:00"}, LabelCase{-5, 1, 23, "23:00", "19:00"},
                      LabelCase{0, 0, 9, " 9:00", " 9:00"}, LabelCase{0, 0, 10, "10:00", "10:00"},
                      LabelCase{-5, 0, 0, " 0:00", "19:00"}, LabelCase{10, 1, 20, "20:00", " 7:00"},
                      // Offsets that add up below -24 still give real hours.
                      LabelCase{-30, 0, 0, " 0:00", "18:00"}, LabelCase{-100, -3, 5, " 5:00", "22:00"},
                      LabelCase{32767, 0, 0, " 0:00", " 7:00"},
                      // Zones of half and quarter hours keep their minutes, from either side of UTC.
                      LabelCase{5.5f, 0, 0, " 0:00", " 5:30"}, LabelCase{5.5f, 0, 20, "20:00", " 1:30"},
                      LabelCase{-3.5f, 1, 0, " 0:00", "21:30"}, LabelCase{-3.5f, 0, 3, " 3:00", "23:30"},
                      LabelCase{5.75f, 0, 18, "18:00", "23:45"}, LabelCase{5.75f, 0, 19, "19:00", " 0:45"},
                      LabelCase{8.75f, 0, 10, "10:00", "18:45"}, LabelCase{-9.5f, 0, 9, " 9:00", "23:30"},
                      LabelCase{10.5f, .5f, 13, "13:00", " 0:00"}, LabelCase{14, 0, 10, "10:00", " 0:00"},
                      LabelCase{-12, 0, 11, "11:00", "23:00"}, LabelCase{-0.25f, 0, 0, " 0:00", "23:45"}));

TEST(TimeLabel, IsTheHourLabelWithItsMinutes) {
    for (int hour = 0; hour < hoursPerDay; ++hour) {
        const std::string whole(hourLabel(hour));
        EXPECT_EQ(timeLabel(hour, 0), whole);
        for (const int minute : {15, 30, 45}) {
            // The first three characters are the hour and its colon. Minute 0 is checked apart
            // because to_string would give it a single digit.
            EXPECT_EQ(timeLabel(hour, minute), whole.substr(0, 3) + std::to_string(minute)) << hour << ":" << minute;
        }
    }
}

}  // namespace
}  // namespace zorcast
