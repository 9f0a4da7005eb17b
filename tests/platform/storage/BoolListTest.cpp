/*
 * Checks the text form of a list of booleans in both directions: the exact text written, the
 * reader's verdict on a table of inputs, and a round trip through both. A read gives a kind
 * together with a value list. The table keeps blank text (Empty) apart from a well-formed list
 * without elements (Value) and from text that is no plain list of true and false (Malformed).
 */
#include "platform/storage/BoolList.hpp"

#include "support/CaseName.hpp"

#include <gtest/gtest.h>

namespace {

using platform::BoolListRead;
using Kind = platform::BoolListRead::Kind;

TEST(BoolList, WritesCompactLiterals) {
    EXPECT_EQ(platform::WriteBoolList({true, false, false}), "[true,false,false]");
    EXPECT_EQ(platform::WriteBoolList({}), "[]");
    EXPECT_EQ(platform::WriteBoolList({false}), "[false]");
}

// Rows of kind Empty or Malformed carry no values, so a partial parse must not leak out:
// "[true,null]" has to give an empty list, not {true}.
struct ReadCase {
    std::string name;
    std::string text;
    Kind kind;
    std::vector<bool> values;
};

class BoolListReadCases : public testing::TestWithParam<ReadCase> {};

TEST_P(BoolListReadCases, ReadsAsExpected) {
    const auto& c = GetParam();
    BoolListRead read = platform::ReadBoolList(c.text);
    EXPECT_EQ(read.kind, c.kind) << '"' << c.text << '"';
    EXPECT_EQ(read.values, c.values) << '"' << c.text << '"';
}

// The deepest row is 10000 opening brackets followed by 10000 closing ones. It is balanced, yet
// has to come back as Malformed; a reader that recursed once per bracket without a limit could run
// out of stack instead of returning.
INSTANTIATE_TEST_SUITE_P(
    Table, BoolListReadCases,
    testing::Values(
        ReadCase{"Empty", "", Kind::Empty, {}}, ReadCase{"OnlyBlanks", "  \t\r\n ", Kind::Empty, {}},
        ReadCase{"EmptyList", "[]", Kind::Value, {}},
        ReadCase{"Compact", "[true,false,false]", Kind::Value, {true, false, false}},
        ReadCase{"SpacedOut", " [ true ,\n false ] \n", Kind::Value, {true, false}},
        ReadCase{"Long",
                 "[false,false,false,false,false,false,false,false,false,false,false,false,false,false,"
                 "false,false,false,false,true]",
                 Kind::Value,
                 {false, false, false, false, false, false, false, false, false, false, false, false, false,
                  false, false, false, false, false, true}},
        ReadCase{"Numbers", "[1,0]", Kind::Malformed, {}},
        ReadCase{"NullElement", "[true,null]", Kind::Malformed, {}},
        ReadCase{"QuotedBool", "[true,\"false\"]", Kind::Malformed, {}},
        ReadCase{"BareBool", "true", Kind::Malformed, {}}, ReadCase{"BareNull", "null", Kind::Malformed, {}},
        ReadCase{"Object", "{}", Kind::Malformed, {}}, ReadCase{"Unclosed", "[true", Kind::Malformed, {}},
        ReadCase{"TrailingText", "[true]x", Kind::Malformed, {}},
        ReadCase{"CapitalisedBool", "[True]", Kind::Malformed, {}},
        ReadCase{"Nested", "[[true]]", Kind::Malformed, {}},
        ReadCase{
            "NestedTenThousandDeep", std::string(10000, '[') + std::string(10000, ']'), Kind::Malformed, {}}),
    platform::testing::NameOfCase{});

// The empty list matters here: it is written as "[]", which must read back as Value and not as
// Empty.
TEST(BoolList, WrittenListsReadBack) {
    for (const std::vector<bool>& list : {std::vector<bool>{}, std::vector<bool>{true},
                                          std::vector<bool>{true, false, true, true, false, false, false}}) {
        BoolListRead read = platform::ReadBoolList(platform::WriteBoolList(list));
        EXPECT_EQ(read.kind, Kind::Value);
        EXPECT_EQ(read.values, list);
    }
}

} // namespace
