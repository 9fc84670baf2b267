#include "data/bulletin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zorcast {
namespace {

std::string sample(const std::string& name) {
    std::ifstream in(std::string(ZORCAST_TEST_DATA) + "/bulletins/" + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

INSTANTIATE_TEST_SUITE_P(
    Samples, BulletinTest,
    ::testing::Values(BulletinCase{"current_wording.txt", 132.0f, 5.0f, 2.0f, std::nullopt, std::nullopt},
                      BulletinCase{"older_wording.txt", 87.0f, 12.0f, 3.0f, 1.0f, 4.0f},
                      BulletinCase{"boulder_wording.txt", 175.0f, 11.0f, 0.0f, 2.0f, 3.0f},
                      BulletinCase{"planetary_crlf.txt", 142.0f, 8.0f, 2.33f, 3.0f, 2.0f},
                      BulletinCase{"fractional_k.txt", 201.0f, 38.0f, 5.33f, std::nullopt, 2.0f},
                      BulletinCase{"no_flux.txt", std::nullopt, 7.0f, 1.0f, std::nullopt, std::nullopt}));

// A range names its more disturbed end; a sentence broken anywhere reads whole.
TEST(Bulletin, RangesAndBrokenSentences) {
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
    struct { float a; float field; } cases[] = {{0, 5},  {7, 5},  {8, 4},  {15, 4},  {16, 3},  {29, 3},
                                                {30, 2}, {49, 2}, {50, 1}, {99, 1},  {100, 0}, {400, 0}};
    for (const auto& c : cases) EXPECT_EQ(fieldForAIndex(c.a), c.field) << c.a;
}

}  // namespace
}  // namespace zorcast
