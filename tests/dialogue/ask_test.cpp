#include "dialogue/ask.h"

#include "support/memory_console.h"

#include <gtest/gtest.h>

namespace zorcast {
namespace {

struct AnswerCase {
    const char* answer;
    int count;
    bool accepted;
    float first, second;
};

class NumberAnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(NumberAnswerTest, AcceptsOrRefuses) {
    const AnswerCase& c = GetParam();
    const std::optional<NumberAnswer> answer = parseNumberAnswer(c.answer, c.count);
    ASSERT_EQ(answer.has_value(), c.accepted) << '"' << c.answer << '"';
    if (answer) {
        EXPECT_EQ(answer->first, c.first);
        EXPECT_EQ(answer->second, c.second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OneNumber, NumberAnswerTest,
    ::testing::Values(AnswerCase{"150", 1, true, 150, 0}, AnswerCase{"", 1, true, 0, 0},
                      AnswerCase{"   ", 1, true, 0, 0}, AnswerCase{"-2.5", 1, true, -2.5f, 0},
                      AnswerCase{"abc", 1, false, 0, 0}, AnswerCase{"1,2", 1, false, 0, 0},
                      AnswerCase{"15O", 1, false, 0, 0}));

INSTANTIATE_TEST_SUITE_P(
    TwoNumbers, NumberAnswerTest,
    ::testing::Values(AnswerCase{"44.5,100", 2, true, 44.5f, 100}, AnswerCase{" -33.9 , -18.4 ", 2, true, -33.9f, -18.4f},
                      AnswerCase{"51.5,.1", 2, true, 51.5f, .1f}, AnswerCase{"", 2, false, 0, 0},
                      AnswerCase{"44.5", 2, false, 0, 0}, AnswerCase{"44.5,", 2, false, 0, 0},
                      AnswerCase{",100", 2, false, 0, 0}, AnswerCase{"1,2,3", 2, false, 0, 0},
                      AnswerCase{"44.5 100", 2, false, 0, 0}));

TEST(AskNumbers, ShowsThePromptAgainOnTheNextLineUntilAnswered) {
    MemoryConsole screen;
    screen.typeLines({"x", "", "7,8"});
    const std::optional<NumberAnswer> answer = askNumbers(screen, "(N/S,W/E)", 2);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, 7);
    EXPECT_EQ(screen.trimmedRow(1), "(N/S,W/E)? x");
    EXPECT_EQ(screen.trimmedRow(2), "(N/S,W/E)?");
    EXPECT_EQ(screen.trimmedRow(3), "(N/S,W/E)? 7,8");
}

TEST(AskNumbers, EndOfInputGivesNothing) {
    MemoryConsole screen;
    screen.typeLine("nonsense");
    EXPECT_EQ(askNumbers(screen, "A-INDEX", 1), std::nullopt);
}

TEST(AskLine, ShowsThePromptAsWrittenAndKeepsTheAnswerWhole) {
    MemoryConsole screen;
    screen.typeLine("  a, \"b\" ");
    EXPECT_EQ(askLine(screen, "FROM (Location) -> "), "  a, \"b\" ");
    EXPECT_EQ(screen.trimmedRow(1), "FROM (Location) ->   a, \"b\"");
}

}  // namespace
}  // namespace zorcast
