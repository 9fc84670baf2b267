/*
 * Feeds scripted answers to the opening dialogue and checks the questions on the screen and the
 * parameters they fill. Numbers are checked against their range and asked again until they fit,
 * then the date is read by character position and settles whether daylight time is in force. That
 * result feeds localMinuteOfDay, which the tests call to see the effect on local hours. Running
 * out of input makes the dialogue return false, so each script must hold an answer for every
 * question, repeats included.
 */
#include "dialogue/parameter_entry.h"

#include "propagation/hourly_table.h"
#include "support/memory_console.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

// The position is followed by the offset from UTC in hours, -5. With the final 1, daylightInForce
// comes out as 1 in the summer months tested below.
HomeStation myStation() { return {"MY STATION", 44.5f, 100, -5, 1}; }

struct Dialogue {
    MemoryConsole screen;
    ForecastParameters parameters;
    bool completed = false;

    // The whole dialogue runs inside the constructor, so a test only inspects the outcome. Check
    // completed first, since it tells whether the answers sufficed.
    explicit Dialogue(std::initializer_list<std::string> answers, HomeStation home = myStation()) {
        screen.typeLines(answers);
        completed = askForecastParameters(screen, home, parameters);
    }
};

TEST(ParameterEntry, AsksTheFiveQuestionsInGreenOnBlack) {
    Dialogue d({"150", "10", "3", "2", "4", "03/21/90"});
    ASSERT_TRUE(d.completed);
    const char* rows[] = {"ZORCAST 1.0 - HF RADIO PROPAGATION FORECAST",
                          "WRITTEN BY THE ZORCAST DEVELOPERS FOR RADIO AMATEURS EVERYWHERE",
                          "",
                          "SOLAR FLUX (65-435)? 150",
                          "A-INDEX? 10",
                          "POLAR-K INDEX (0-9)? 3",
                          "SOLAR ACTIVITY: 0=VERY LOW, 1=LOW, 2=MODERATE, 3=HIGH,",
                          "and 4=VERY HIGH:",
                          "SOLAR ACTIVITY (0-4)? 2",
                          "GEO-MAGNETIC FIELD: 0=SEVERE STORE, 1=MAJOR STORM,",
                          "2=MINOR STORM, 3=ACTIVE, 4=UNSETTLED, and 5=QUIET:",
                          "GEO-MAGNETIC FIELD: (0-5)? 4",
                          "DATE OF FORECAST (MM/DD/YR) -> 03/21/90"};
    for (int r = 0; r < 13; ++r) EXPECT_EQ(d.screen.trimmedRow(r + 1), rows[r]);
    EXPECT_EQ(d.screen.cell(1, 1).foreground, Colour::Green);
    EXPECT_EQ(d.screen.cell(4, 1).background, Colour::Black);
    // The far corner is checked because no question writes there; it shows the background covers
    // the whole screen.
    EXPECT_EQ(d.screen.cell(25, 80).background, Colour::Black);
    EXPECT_EQ(d.parameters.solarFlux, 150);
    EXPECT_EQ(d.parameters.aIndex, 10);
    EXPECT_EQ(d.parameters.kIndex, 3);
    EXPECT_EQ(d.parameters.solarActivity, 2);
    EXPECT_EQ(d.parameters.geomagneticField, 4);
    EXPECT_EQ(d.parameters.conditionPrefix, "RELATIVELY ");
    EXPECT_EQ(d.parameters.month, 3);
    EXPECT_EQ(d.parameters.day, 21);
    EXPECT_EQ(d.parameters.daylightInForce, 0);
    // Midnight UTC less five hours is -300 minutes, which wraps round the day to 1140, or 19:00.
    EXPECT_EQ(localMinuteOfDay(0, -5, d.parameters.daylightInForce), 19 * minutesPerHour);
}

TEST(ParameterEntry, OutOfRangeAnswersAreAskedAgainSilently) {
    // Both limits are inclusive: 65 and 9 pass, while 64.9 and 9.5 do not. Fractions are compared
    // as typed and not rounded first. The A-index has no range, so -1000 is accepted at once.
    Dialogue d({"64.9", "436", "abc", "65", "-1000", "9.5", "9", "4.1", "4", "-1", "5", ""});
    ASSERT_TRUE(d.completed);
    EXPECT_EQ(d.screen.trimmedRow(4), "SOLAR FLUX (65-435)? 64.9");
    EXPECT_EQ(d.screen.trimmedRow(5), "SOLAR FLUX (65-435)? 436");
    EXPECT_EQ(d.screen.trimmedRow(6), "SOLAR FLUX (65-435)? abc");
    EXPECT_EQ(d.screen.trimmedRow(7), "SOLAR FLUX (65-435)? 65");
    EXPECT_EQ(d.screen.trimmedRow(8), "A-INDEX? -1000");
    EXPECT_EQ(d.screen.trimmedRow(9), "POLAR-K INDEX (0-9)? 9.5");
    EXPECT_EQ(d.screen.trimmedRow(10), "POLAR-K INDEX (0-9)? 9");
    EXPECT_EQ(d.screen.trimmedRow(11), "SOLAR ACTIVITY: 0=VERY LOW, 1=LOW, 2=MODERATE, 3=HIGH,");
    // Only the question line is repeated. The explanation on rows 11 and 12 appears once, so the
    // second try stands directly below the first.
    EXPECT_EQ(d.screen.trimmedRow(13), "SOLAR ACTIVITY (0-4)? 4.1");
    EXPECT_EQ(d.screen.trimmedRow(14), "SOLAR ACTIVITY (0-4)? 4");
    EXPECT_EQ(d.screen.trimmedRow(17), "GEO-MAGNETIC FIELD: (0-5)? -1");
    EXPECT_EQ(d.screen.trimmedRow(18), "GEO-MAGNETIC FIELD: (0-5)? 5");
    EXPECT_EQ(d.parameters.solarFlux, 65);
    EXPECT_EQ(d.parameters.aIndex, -1000);
    EXPECT_EQ(d.parameters.kIndex, 9);
    EXPECT_EQ(d.parameters.conditionPrefix, "CLEAR-");
}

TEST(ParameterEntry, AnEmptyAnswerIsZeroWhereZeroIsAllowed) {
    // The first empty answer counts as 0, which is below 65, so the flux is asked again and 435
    // answers it. The next four empty answers are accepted as 0.
    Dialogue d({"", "435", "", "", "", "", "06/01/90"});
    ASSERT_TRUE(d.completed);
    EXPECT_EQ(d.parameters.solarFlux, 435);
    EXPECT_EQ(d.parameters.aIndex, 0);
    EXPECT_EQ(d.parameters.geomagneticField, 0);
    EXPECT_EQ(d.parameters.conditionPrefix, "VERY UNSTABLE-");
}

TEST(ParameterEntry, EndOfInputAtAnyQuestionEndsTheDialogue) {
    // Each round stops one answer later, from none up to five, so every question in turn meets the
    // end of the input. At the date this differs from an empty answer, which is accepted.
    for (std::size_t answered = 0; answered < 6; ++answered) {
        MemoryConsole screen;
        const std::string answers[] = {"150", "10", "3", "2", "4", "03/21/90"};
        for (std::size_t i = 0; i < answered; ++i) screen.typeLine(answers[i]);
        ForecastParameters parameters;
        EXPECT_FALSE(askForecastParameters(screen, myStation(), parameters)) << answered;
    }
}

TEST(ConditionPrefix, FollowsTheFieldValue) {
    // The steps lie at 3, 4 and 5, and a fraction belongs to the step below it: 2.9 is still "VERY
    // UNSTABLE-" and 4.9 still "RELATIVELY ".
    struct { float field; const char* prefix; } cases[] = {
        {0, "VERY UNSTABLE-"}, {1, "VERY UNSTABLE-"}, {2, "VERY UNSTABLE-"}, {2.9f, "VERY UNSTABLE-"},
        {3, "UNSTABLE-"},      {3.5f, "UNSTABLE-"},   {4, "RELATIVELY "},    {4.9f, "RELATIVELY "},
        {5, "CLEAR-"}};
    for (const auto& c : cases) EXPECT_STREQ(conditionPrefixFor(c.field), c.prefix) << c.field;
}

struct DateCase {
    const char* typed;
    float month, day, daylightInForce;
};

class ForecastDateTest : public ::testing::TestWithParam<DateCase> {};

// The month is read from the first two characters and the day from the fourth and fifth, whatever
// separates them. In "6/5/90" those are "6/", giving 6, and "/9", giving 0. Text that is no number
// gives 0 and is not refused.
TEST_P(ForecastDateTest, MonthAndDayComeFromFixedPositions) {
    const ForecastParameters p = forecastDay(DayFigures{}, GetParam().typed, myStation());
    EXPECT_EQ(p.month, GetParam().month);
    EXPECT_EQ(p.day, GetParam().day);
    EXPECT_EQ(p.daylightInForce, GetParam().daylightInForce);
}

// Daylight time follows the month: 04/01 and 10/31 have it, 03/21 and 11/01 do not. A month of 0
// has none.
INSTANTIATE_TEST_SUITE_P(Dates, ForecastDateTest,
                         ::testing::Values(DateCase{"03/21/90", 3, 21, 0}, DateCase{"04/01/90", 4, 1, 1},
                                           DateCase{"10/31/90", 10, 31, 1}, DateCase{"11/01/90", 11, 1, 0},
                                           DateCase{"6/5/90", 6, 0, 1}, DateCase{"12", 12, 0, 0},
                                           DateCase{"", 0, 0, 0}, DateCase{"TODAY", 0, 0, 0},
                                           DateCase{" 7/ 4", 7, 4, 1}));

TEST(ForecastDate, AnEmptyAnswerTakesTheSystemDateWithLeadingZeros) {
    EXPECT_EQ(dateText({10, 26, 1989}), "10/26/89");
    EXPECT_EQ(dateText({3, 5, 2007}), "03/05/07");
    MemoryConsole screen;
    // The console supplies the date, so the result does not depend on the day the test runs. It is
    // turned into text and then read like a typed date.
    screen.setDate({7, 4, 2026});
    screen.typeLines({"150", "10", "3", "2", "4", ""});
    ForecastParameters p;
    ASSERT_TRUE(askForecastParameters(screen, myStation(), p));
    EXPECT_EQ(p.forecastDate, "07/04/26");
    EXPECT_EQ(p.month, 7);
    EXPECT_EQ(p.day, 4);
    EXPECT_EQ(p.daylightInForce, 1);
}

TEST(ParameterEntry, ARerunWithAWinterDateMovesTheLocalHoursBack) {
    MemoryConsole screen;
    screen.typeLines({"150", "10", "3", "2", "4", "06/15/90", "150", "10", "3", "2", "4", "12/15/90"});
    ForecastParameters p;
    ASSERT_TRUE(askForecastParameters(screen, myStation(), p));
    EXPECT_EQ(p.daylightInForce, 1);
    EXPECT_EQ(localMinuteOfDay(0, -5, p.daylightInForce), 20 * minutesPerHour);
    // The same parameters object is passed again on purpose: the 1 left by the June date must be
    // replaced by 0, which moves midnight UTC from 20:00 back to 19:00 local time.
    ASSERT_TRUE(askForecastParameters(screen, myStation(), p));
    EXPECT_EQ(p.daylightInForce, 0);
    EXPECT_EQ(localMinuteOfDay(0, -5, p.daylightInForce), 19 * minutesPerHour);
}

}  // namespace
}  // namespace zorcast
