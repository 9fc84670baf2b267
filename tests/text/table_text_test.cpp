/*
 * Checks the five-character table column: fixed examples first, then the hundredths below 100
 * against a text cut from formatNumber.
 */
#include "text/table_text.h"

#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorcast {
namespace {

struct TextCase {
    float value;
    const char* text;
};

class TableTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TableTextTest, IsFiveCharactersRightJustified) {
    EXPECT_EQ(tableText(GetParam().value), GetParam().text);
}

// Figures are cut, not rounded, after 0.001 is added: -5.25 becomes -5.249 and shows -5.24. Larger
// values lose decimals to fit, and 123456 fills the column with stars.
INSTANTIATE_TEST_SUITE_P(
    Values, TableTextTest,
    ::testing::Values(TextCase{30.90f, "30.90"}, TextCase{26.26f, "26.26"}, TextCase{5.25f, " 5.25"},
                      TextCase{.5f, "  .50"}, TextCase{.07f, "  .07"}, TextCase{0, "  .00"}, TextCase{24, "24.00"},
                      TextCase{9.99f, " 9.99"}, TextCase{99.99f, "99.99"}, TextCase{100.5f, "100.5"},
                      TextCase{123.45f, "123.4"}, TextCase{199.99f, "199.9"}, TextCase{1234.5f, " 1234"},
                      TextCase{123456, "*****"}, TextCase{1e9f, "*****"}, TextCase{-5.25f, "-5.24"}));

// The everyday shortcut must cut exactly where the number text would.
TEST(TableText, AgreesWithTheCutNumberTextOverEveryHundredth) {
    for (int hundredths = 0; hundredths < 10000; ++hundredths) {
        const float value = static_cast<float>(std::floor(hundredths * 1.0) / 100);
        const std::string number =
            formatNumber(static_cast<float>(double{value} + 0.001f), NumberForm::Inner);
        // The added 0.001 ensures a point with three decimals: 24 gives " 24.001", cut to "
        // 24.00". A bare " 24" would have no point to cut at.
        const std::string cut = number.substr(0, number.find('.') + 3);
        // Five blanks in front, then as many characters dropped as the cut text has, leave its
        // last five: " .05" becomes "  .05" and " 30.90" becomes "30.90".
        const std::string expected = (std::string(5, ' ') + cut).substr(cut.size());
        ASSERT_EQ(tableText(value), expected) << hundredths;
    }
}

}  // namespace
}  // namespace zorcast
