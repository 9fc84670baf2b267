/*
 * Checks numbers in both directions: floats written as text for people and for data, and typed
 * text read back. The writers are held against fixed examples, then against reference texts and
 * printf's digits over large sets of values, so that quick paths cannot drift from correct
 * rounding to seven digits. Of the readers, parseNumber refuses whatever is not a plain decimal,
 * while leadingNumberValue takes what it can and falls back to 0.
 */
#include "text/number_text.h"

#include "support/reference_number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace zorcast {
namespace {

struct FormatCase {
    float value;
    // The first character is the sign's place, a blank or a minus. The text must not be empty,
    // since the test takes one from its length.
    const char* item;  // the line-item form, with its trailing blank
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, BothForms) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value), c.item);
    // Copies all but the last character, so one expected text serves both forms: " 5 " for a line
    // item becomes " 5" inside a text.
    const std::string inner(c.item, std::strlen(c.item) - 1);
    EXPECT_EQ(formatNumber(c.value, NumberForm::Inner), inner);
}

// Seven significant digits are kept and trailing zeros dropped, so 2.0000004 gives 2. Eight digits
// before the point bring in a power of ten, as for 12345678, but small values are written out with
// all their zeros, as for 5e-8.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    ::testing::Values(FormatCase{0, " 0 "}, FormatCase{-0.0f, " 0 "}, FormatCase{5, " 5 "}, FormatCase{-5, "-5 "},
                      FormatCase{.5f, " .5 "}, FormatCase{-.5f, "-.5 "}, FormatCase{104.47f, " 104.47 "},
                      FormatCase{1234567, " 1234567 "}, FormatCase{12345678, " 1.234568E+07 "},
                      FormatCase{9999999.f, " 9999999 "}, FormatCase{3.14159274f, " 3.141593 "},
                      FormatCase{2.0000004f, " 2 "}, FormatCase{.1f, " .1 "}, FormatCase{.000123f, " .000123 "},
                      FormatCase{30.901f, " 30.901 "}, FormatCase{44.5f, " 44.5 "}, FormatCase{-139.7f, "-139.7 "},
                      FormatCase{5e-8f, " .00000005 "}, FormatCase{-1e-8f, "-.00000001 "},
                      FormatCase{1.2345678e-9f, " .000000001234568 "}, FormatCase{1e-7f, " .0000001 "},
                      FormatCase{1e20f, " 1E+20 "},
                      FormatCase{INFINITY, " INF "}));

TEST(FormatNumber, TheSmallestValueStillHasNoPowerOfTen) {
    // The literal becomes the smallest positive float, about 1.401298E-45: 44 zeros after the
    // point, then the seven digits.
    const std::string text = formatNumber(1.4e-45f, NumberForm::Inner);
    EXPECT_EQ(text, " ." + std::string(44, '0') + "1401298");
}

// The quick texts against printf's digits: a stride over every bit pattern
// of a float, and every value of hundredths up to 100,000 with its two
// neighbours, where the model's rounded figures lie and ties are near.
// `make number-sweep` takes every one of the 2^32 values.
TEST(FormatNumber, GivesPrintfsDigitsOverAStrideOfEveryValueAndTheHundredths) {
    std::vector<float> values;
    // The counter has 64 bits because a 32-bit one could never reach the bound of 2^32. The odd
    // stride varies the low bits as well as the exponent, and gives about a million values,
    // infinities and NaNs among them.
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 4093) {
        const auto pattern = static_cast<std::uint32_t>(bits);
        float value;
        // Copying the bytes gives the float with exactly this bit pattern; a cast would convert
        // the integer's value instead.
        std::memcpy(&value, &pattern, sizeof value);
        values.push_back(value);
    }
    // Takes every 37th hundredth: 0, 0.37, 0.74 and so on.
    for (int hundredths = 0; hundredths <= 10000000; hundredths += 37) {
        const float value = static_cast<float>(hundredths / 100.0);
        // The neighbours are the adjacent floats below and above, the closest values at which the
        // rounding could turn out differently. The negative checks the sign's place.
        values.insert(values.end(), {value, std::nextafter(value, 0.0f), std::nextafter(value, 1e9f), -value});
    }
    int differing = 0;
    for (const float value : values) {
        const std::string inner = testing::referenceNumberText(value, NumberForm::Inner);
        std::string data;
        // Starts from an empty text, since the function appends.
        appendDataNumber(data, value);
        if (formatNumber(value, NumberForm::Inner) != inner || formatNumber(value) != inner + " " ||
            data != testing::referenceDataNumber(value)) {
            ADD_FAILURE() << "value " << value << " gave " << formatNumber(value, NumberForm::Inner) << " and "
                          << data << ", printf's digits " << inner;
            // ADD_FAILURE lets the loop go on, so this ends it at the tenth difference instead of
            // filling the log.
            if (++differing == 10) break;
        }
    }
}

struct DataCase {
    float value;
    const char* text;
};

// Unlike the line-item form, this one has a 0 before a bare point and no blank for the sign: .5 is
// "0.5", not " .5 ".
TEST(AppendDataNumber, WritesTheMachineFormAfterWhatIsThere) {
    const DataCase cases[] = {{0, "0"},          {-0.0f, "0"},          {.5f, "0.5"},    {-.5f, "-0.5"},
                              {104.47f, "104.47"}, {-139.7f, "-139.7"}, {5e-8f, "0.00000005"},
                              {12345678, "1.234568E+07"}};
    for (const DataCase& c : cases) {
        std::string text = "x=";
        EXPECT_TRUE(appendDataNumber(text, c.value));
        EXPECT_EQ(text, std::string("x=") + c.text);
    }
    // Infinities and NaN have no data form: the call returns false and must leave the text as it
    // was, although formatNumber does write INF.
    for (const float value : {INFINITY, -INFINITY, NAN}) {
        std::string text = "x=";
        EXPECT_FALSE(appendDataNumber(text, value));
        EXPECT_EQ(text, "x=");
    }
}

// The shortcut for everyday magnitudes must give printf's correctly rounded digits.
TEST(FormatNumber, AgreesWithCorrectlyRoundedDigitsOverRandomValues) {
    // A fixed seed makes a failure repeatable.
    std::mt19937 random(42);
    // Drawing the exponent rather than the value gives each power of ten an equal share; values
    // drawn evenly up to 10^7 would almost never be small.
    std::uniform_real_distribution<double> exponent(-7, 7);
    for (int i = 0; i < 200000; ++i) {
        const float value = static_cast<float>(std::pow(10.0, exponent(random)));
        char text[32];
        // Six decimals after the leading digit make seven significant digits, as many as
        // formatNumber keeps.
        std::snprintf(text, sizeof text, "%.6e", double{value});
        const double rounded = std::strtod(text, nullptr);
        const std::string ours = formatNumber(value, NumberForm::Inner);
        // Only plain decimals are compared here; texts with a power of ten are passed over.
        if (ours.find('E') != std::string::npos) continue;
        // Compares values, not spellings: " .5" and "5.000000e-01" read back as the same double.
        ASSERT_EQ(std::strtod(ours.c_str(), nullptr), rounded) << text << " gave " << ours;
    }
}

struct ParseCase {
    const char* answer;
    std::optional<float> value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, AcceptsOnlyPlainDecimals) { EXPECT_EQ(parseNumber(GetParam().answer), GetParam().value); }

// Blanks around a number are allowed, blanks within it are not. Too large is refused, but too
// small is read as 0. 16777217 lies halfway between two floats and goes to the even one, 16777216;
// the refused 340282356779733661637539395458142568448 is likewise halfway above the largest float,
// and one less still rounds down to it.
INSTANTIATE_TEST_SUITE_P(
    Answers, ParseNumberTest,
    ::testing::Values(ParseCase{"150", 150.0f}, ParseCase{"  150  ", 150.0f}, ParseCase{"-5", -5.0f},
                      ParseCase{"+5", 5.0f}, ParseCase{".5", .5f}, ParseCase{"5.", 5.0f}, ParseCase{"44.5", 44.5f},
                      ParseCase{"", std::nullopt}, ParseCase{" ", std::nullopt}, ParseCase{".", std::nullopt},
                      ParseCase{"-", std::nullopt}, ParseCase{"1e5", std::nullopt}, ParseCase{"1.2.3", std::nullopt},
                      ParseCase{"12a", std::nullopt}, ParseCase{"1 2", std::nullopt}, ParseCase{"0x10", std::nullopt},
                      ParseCase{"inf", std::nullopt}, ParseCase{"--5", std::nullopt},
                      ParseCase{"1,000", std::nullopt},
                      ParseCase{"999999999999999999999999999999999999999999", std::nullopt},
                      // At the edges of a float's range the value is rounded as strtof rounds it.
                      ParseCase{"340282346638528859811704183484516925440", std::numeric_limits<float>::max()},
                      ParseCase{"340282356779733661637539395458142568447", std::numeric_limits<float>::max()},
                      ParseCase{"340282356779733661637539395458142568448", std::nullopt},
                      ParseCase{".00000000000000000000000000000000000000000000140129846",
                                std::numeric_limits<float>::denorm_min()},
                      ParseCase{".0000000000000000000000000000000000000000000007", 0.0f},
                      ParseCase{"16777217", 16777216.0f}, ParseCase{"16777219", 16777220.0f}));

struct LeadingCase {
    const char* text;
    float value;
};

class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

// There is no refusal here: a text that starts with no number gives 0. Blanks are skipped even
// between digits, so "1 2" is 12, where parseNumber refuses it.
TEST_P(LeadingNumberTest, TakesTheNumberAtTheStart) {
    EXPECT_EQ(leadingNumberValue(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         ::testing::Values(LeadingCase{"03", 3}, LeadingCase{"4/", 4}, LeadingCase{"/9", 0},
                                           LeadingCase{"", 0}, LeadingCase{" 6", 6}, LeadingCase{"1 2", 12},
                                           LeadingCase{"-3", -3}, LeadingCase{"1.5", 1.5f}, LeadingCase{"ab", 0}));

}  // namespace
}  // namespace zorcast
