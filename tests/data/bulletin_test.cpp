/*
 * Feeds bulletin texts to readBulletin and compares the figures it finds, first on whole sample
 * files, then on single sentences that each pin down one rule of the wording. A figure the text
 * does not give has to come back empty rather than as zero, since zero is a real value on these
 * scales. The last test checks fieldForAIndex, which turns an A-index into the same field scale
 * that the wording is read into.
 */
#include "data/bulletin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zorcast {
namespace {

// Returns the whole file as one string, line ends included. A file that cannot be opened gives an
// empty string, not an error.
std::string sample(const std::string& name) {
    std::ifstream in(std::string(ZORCAST_TEST_DATA) + "/bulletins/" + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What one sample file must yield; std::nullopt means the figure must stay unset. Values are
// compared exactly, with no tolerance, so a K of 2.33 has to be read as the same float as 2.33f.
struct BulletinCase {
    const char* file;
    std::optional<float> flux, a, k, activity, field;
};

class BulletinTest : public ::testing::TestWithParam<BulletinCase> {};

TEST_P(BulletinTest, FindsTheDaysFigures) {
    const BulletinCase& c = GetParam();
    const BulletinReading reading = readBulletin(sample(c.file));
    EXPECT_EQ(reading.solarFlux, c.flux) << c.file;
    EXPECT_EQ(reading.aIndex, c.a) << c.file;
    EXPECT_EQ(reading.kIndex, c.k) << c.file;
    EXPECT_EQ(reading.solarActivity, c.activity) << c.file;
    EXPECT_EQ(reading.geomagneticField, c.field) << c.file;
}

// The last two columns run in opposite directions: activity rises with disturbance, from low at 1
// to very high at 4, while the field falls, from quiet at 5 to severe storm at 0. Where the field
// is empty beside a known A-index, as in the first case, readBulletin must not work it out from
// that index.
INSTANTIATE_TEST_SUITE_P(
    Samples, BulletinTest,
    ::testing::Values(BulletinCase{"current_wording.txt", 132.0f, 5.0f, 2.0f, std::nullopt, std::nullopt},
                      BulletinCase{"older_wording.txt", 87.0f, 12.0f, 3.0f, 1.0f, 4.0f},
                      BulletinCase{"boulder_wording.txt", 175.0f, 11.0f, 0.0f, 2.0f, 3.0f},
                      BulletinCase{"planetary_crlf.txt", 142.0f, 8.0f, 2.33f, 3.0f, 2.0f},
                      BulletinCase{"fractional_k.txt", 201.0f, 38.0f, 5.33f, std::nullopt, 2.0f},
                      BulletinCase{"no_flux.txt", std::nullopt, 7.0f, 1.0f, std::nullopt, std::nullopt},
                      BulletinCase{"no_storms_observed.txt", 138.0f, 3.0f, 1.0f, std::nullopt, std::nullopt},
                      BulletinCase{"scales_in_brackets.txt", 271.0f, 37.0f, 7.0f, std::nullopt, std::nullopt}));

// The storm scales of the past day in each wording: what a sentence gives,
// and that what is only expected or a level out of the scale gives nothing.
TEST(Bulletin, StormScalesOfThePastDay) {
    // A summary of the past 24 hours settles both scales: one that no later sentence names is 0.
    // Without a summary an unnamed scale stays empty, as in the case with R1 and R2, which gives
    // no storm level and a blackout of 2. The level comes from the letter and digit, not from the
    // adjective: "strong" followed by G2 gives 2. Expected storms and G7 add nothing, so those
    // cases keep the summary's 0.
    struct {
        const char* text;
        std::optional<int> storm, blackout;
    } cases[] = {
        {"No space weather storms were observed for the past 24 hours.", 0, 0},
        {"Space weather for the past 24 hours has been minor. Radio blackouts reaching the R1 level occurred.", 0, 1},
        {"Space weather for the past 24 hours has been strong. Geomagnetic storms reaching the G2 level occurred.", 2,
         0},
        {"Space weather for the past 24 hours has been severe. Severe (R4) radio blackouts occurred.", 0, 4},
        {"Space weather for the past 24 hours has been moderate. Moderate (R2) radio blackouts occurred.", 0, 2},
        {"Space weather for the past 24 hours has been strong. Strong (G3) geomagnetic storms were observed.", 3, 0},
        {"Severe (R4) radio blackouts occurred. Strong (G3)\n geomagnetic storms\n were observed.", 3, 4},
        {"Minor (R1) radio blackouts occurred. Moderate (R2) radio blackouts occurred.", std::nullopt, 2},
        {"Space weather for the past 24 hours has been minor. Extreme (G5) geomagnetic storms are expected.", 0, 0},
        {"Geomagnetic storms reaching the G4 level are likely. Radio blackouts reaching the R5 level are likely.",
         std::nullopt, std::nullopt},
        {"Space weather for the past 24 hours has been minor. Strong (G7) geomagnetic storms were observed.", 0, 0},
        {"Solar activity was low. The geomagnetic field was quiet.", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const BulletinReading reading = readBulletin(c.text);
        EXPECT_EQ(reading.geomagneticStormLevel, c.storm) << c.text;
        EXPECT_EQ(reading.radioBlackoutLevel, c.blackout) << c.text;
    }
}

// A figure written with a sign, in hex or with an exponent is a misreading,
// kept as the message writes it; a plain one is taken, a final full stop
// being the sentence's.
TEST(Bulletin, FiguresOtherThanPlainNumbersAreMisread) {
    // The figure is judged as a whole, so 1.5.0 is not cut down to 1.5 nor 1e2 to 1. It is
    // reported in lower case: 15O, with a letter O, comes back as 15o. A misread flux does not
    // spoil the rest of its sentence, where the A-index of 5 is still taken.
    struct {
        const char* text;
        std::optional<float> flux, a;
        const char* misread;  // the figure as written, "" for none
    } cases[] = {
        {"Solar flux 150 and estimated planetary A-index 5.", 150.0f, 5.0f, ""},
        {"Solar flux 150.", 150.0f, std::nullopt, ""},
        {"Solar flux 150.5 and more.", 150.5f, std::nullopt, ""},
        {"Solar flux -10. The geomagnetic field was quiet.", std::nullopt, std::nullopt, "-10"},
        {"Solar flux +150 and estimated planetary A-index 5.", std::nullopt, 5.0f, "+150"},
        {"Solar flux 0x96 and estimated planetary A-index 5.", std::nullopt, 5.0f, "0x96"},
        {"Solar flux 1e2 and estimated planetary A-index 5.", std::nullopt, 5.0f, "1e2"},
        {"Solar flux 15O and estimated planetary A-index 5.", std::nullopt, 5.0f, "15o"},
        {"Solar flux 1.5.0 and estimated planetary A-index 5.", std::nullopt, 5.0f, "1.5.0"},
    };
    for (const auto& c : cases) {
        const BulletinReading reading = readBulletin(c.text);
        EXPECT_EQ(reading.solarFlux, c.flux) << c.text;
        EXPECT_EQ(reading.aIndex, c.a) << c.text;
        if (*c.misread == '\0') {
            EXPECT_TRUE(reading.misread.empty()) << c.text;
        } else {
            // ASSERT rather than EXPECT, because the lines below index the first entry and an
            // empty list would make that undefined.
            ASSERT_EQ(reading.misread.size(), 1u) << c.text;
            EXPECT_STREQ(reading.misread[0].figure, "solar flux");
            EXPECT_EQ(reading.misread[0].written, c.misread);
            EXPECT_EQ(reading.misread[0].value, std::nullopt) << c.text;
        }
    }
    // The K-index comes after a time and a day in its sentence, so neither 0300 nor 11 may be
    // taken for it. The closing full stop is dropped from -1 before it is reported.
    const BulletinReading k = readBulletin("The estimated planetary K-index at 0300 UTC on 11 May was -1.");
    EXPECT_EQ(k.kIndex, std::nullopt);
    ASSERT_EQ(k.misread.size(), 1u);
    EXPECT_EQ(k.misread[0].written, "-1");
}

// A range names its more disturbed end; a sentence broken anywhere reads whole.
TEST(Bulletin, RangesAndBrokenSentences) {
    // Very low to low gives 1 and high to very high gives 4, the second word each time. Any run of
    // spaces, tabs and line ends, blank lines included, counts as one space, and case does not
    // matter. A word outside the scale leaves the figure empty; for the field, 0 would mean a
    // severe storm.
    struct {
        const char* text;
        std::optional<float> activity, field;
    } cases[] = {
        {"Solar activity was very low to low.", 1.0f, std::nullopt},
        {"Solar activity was high to very high.", 4.0f, std::nullopt},
        {"The geomagnetic field was quiet.", std::nullopt, 5.0f},
        {"The geomagnetic\r\n\r\n   field was\tmajor\nstorm to severe storm.", std::nullopt, 0.0f},
        {"SOLAR ACTIVITY WAS MODERATE. THE GEOMAGNETIC FIELD WAS ACTIVE.", 2.0f, 3.0f},
        {"Solar activity was unremarkable. The geomagnetic field was calm.", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const BulletinReading reading = readBulletin(c.text);
        EXPECT_EQ(reading.solarActivity, c.activity) << c.text;
        EXPECT_EQ(reading.geomagneticField, c.field) << c.text;
    }
}

TEST(Bulletin, FieldFromTheAIndexOnTheDailyScale) {
    // Each pair holds both edges of a step: 7 still gives 5 and 8 already gives 4, and so on to 99
    // and 100. From 100 up the result stays at 0, as 400 shows, and does not go negative.
    struct { float a; float field; } cases[] = {{0, 5},  {7, 5},  {8, 4},  {15, 4},  {16, 3},  {29, 3},
                                                {30, 2}, {49, 2}, {50, 1}, {99, 1},  {100, 0}, {400, 0}};
    for (const auto& c : cases) EXPECT_EQ(fieldForAIndex(c.a), c.field) << c.a;
}

}  // namespace
}  // namespace zorcast
