#include "platform/storage/BoolList.hpp"

#include <gtest/gtest.h>

namespace {

using platform::BoolListRead;
using Kind = platform::BoolListRead::Kind;

TEST(BoolList, WritesCompactLiterals) {
    EXPECT_EQ(platform::WriteBoolList({true, false, false}), "[true,false,false]");
    EXPECT_EQ(platform::WriteBoolList({}), "[]");
    EXPECT_EQ(platform::WriteBoolList({false}), "[false]");
}

struct ReadCase {
    const char* text;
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

INSTANTIATE_TEST_SUITE_P(
    Table, BoolListReadCases,
    testing::Values(
        ReadCase{"", Kind::Empty, {}}, ReadCase{"  \t\r\n ", Kind::Empty, {}},
        ReadCase{"[]", Kind::Value, {}}, ReadCase{"[true,false,false]", Kind::Value, {true, false, false}},
        ReadCase{" [ true ,\n false ] \n", Kind::Value, {true, false}},
        ReadCase{"[false,false,false,false,false,false,false,false,false,false,false,false,false,false,"
                 "false,false,false,false,true]",
                 Kind::Value,
                 {false, false, false, false, false, false, false, false, false, false, false, false, false,
                  false, false, false, false, false, true}},
        ReadCase{"[1,0]", Kind::Malformed, {}}, ReadCase{"[true,null]", Kind::Malformed, {}},
        ReadCase{"[true,\"false\"]", Kind::Malformed, {}}, ReadCase{"true", Kind::Malformed, {}},
        ReadCase{"null", Kind::Malformed, {}}, ReadCase{"{}", Kind::Malformed, {}},
        ReadCase{"[true", Kind::Malformed, {}}, ReadCase{"[true]x", Kind::Malformed, {}},
        ReadCase{"[True]", Kind::Malformed, {}}, ReadCase{"[[true]]", Kind::Malformed, {}}));

TEST(BoolList, WrittenListsReadBack) {
    for (const std::vector<bool>& list : {std::vector<bool>{}, std::vector<bool>{true},
                                          std::vector<bool>{true, false, true, true, false, false, false}}) {
        BoolListRead read = platform::ReadBoolList(platform::WriteBoolList(list));
        EXPECT_EQ(read.kind, Kind::Value);
        EXPECT_EQ(read.values, list);
    }
}

} // namespace
