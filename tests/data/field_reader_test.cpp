#include "data/field_reader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zorcast {
namespace {

struct NameCase {
    const char* text;
    const char* name;
    const char* rest;  // what the next name read gives
};

class NameFieldTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameFieldTest, FollowsTheQuotingRules) {
    std::istringstream in(GetParam().text);
    FieldReader reader(in);
    EXPECT_EQ(reader.readName(), GetParam().name);
    EXPECT_EQ(reader.readName().value_or("<end>"), GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameFieldTest,
    ::testing::Values(NameCase{"LONDON,51.5", "LONDON", "51.5"}, NameCase{"  \n LONDON\n51.5", "LONDON", "51.5"},
                      NameCase{"\"HONOLULU, HAWAII\",21.3", "HONOLULU, HAWAII", "21.3"},
                      NameCase{"HONOLULU, HAWAII,21.3", "HONOLULU", "HAWAII"},
                      NameCase{"CAPE TOWN   ,1", "CAPE TOWN", "1"}, NameCase{"\"A\" junk,2", "A", "2"},
                      NameCase{"\"OPEN QUOTE\n2", "OPEN QUOTE", "2"}, NameCase{"LAST", "LAST", "<end>"},
                      NameCase{"WIN\r\nNEXT", "WIN", "NEXT"}));

TEST(NumberField, EndsAtABlankACommaOrALineEnd) {
    std::istringstream in("44.5 100\n  -5,\r\n1\n");
    FieldReader reader(in);
    for (float expected : {44.5f, 100.0f, -5.0f, 1.0f}) {
        const FieldReader::Number number = reader.readNumber();
        EXPECT_EQ(number.status, FieldReader::Number::Status::Read);
        EXPECT_EQ(number.value, expected);
    }
    EXPECT_EQ(reader.readNumber().status, FieldReader::Number::Status::EndOfFile);
    EXPECT_TRUE(reader.atEnd());
}

TEST(NumberField, TellsWhatStoodWhereANumberMustAndOnWhichLine) {
    std::istringstream in("1\n UK,2");
    FieldReader reader(in);
    reader.readNumber();
    const FieldReader::Number number = reader.readNumber();
    EXPECT_EQ(number.status, FieldReader::Number::Status::NotANumber);
    EXPECT_EQ(number.text, "UK");
    EXPECT_EQ(number.line, 2);
}

TEST(WholeLine, KeepsBlanksCommasAndQuotesButNotTheCarriageReturn) {
    std::istringstream in("  W0ZOR, \"THE SHACK\"\r\nrest");
    FieldReader reader(in);
    EXPECT_EQ(reader.readWholeLine(), "  W0ZOR, \"THE SHACK\"");
    EXPECT_EQ(reader.readWholeLine(), "rest");
    EXPECT_EQ(reader.readWholeLine(), std::nullopt);
}

}  // namespace
}  // namespace zorcast
