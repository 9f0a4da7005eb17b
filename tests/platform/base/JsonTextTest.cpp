// Outside JSON is parsed only when it nests no deeper than the readers after the parser can walk:
// ten thousand levels are refused with a message, brackets inside strings never count.
#include "platform/base/JsonText.hpp"

#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;

namespace {

// Builds text nested exactly depth levels deep. An object level needs a key before its value, so
// depth 2 with braces gives {"a":{"a":1}}; the innermost 1 adds no level.
std::string Nested(int depth, char open, char close, const std::string& inside = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
        if (open == '{') {
            text += "\"a\":";
        }
    }
    text += inside.empty() ? "1" : inside;
    text.append(static_cast<std::size_t>(depth), close);
    return text;
}

struct DepthCase {
    std::string name;
    std::string text;
    bool parsed;
    std::string mention; // in the error, when refused
};

class JsonDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepth, IsParsedOrRefusedWithTheReason) {
    const DepthCase& c = GetParam();
    // A recognisable starting value shows whether ParseJson wrote to the output.
    nlohmann::json out = "untouched";
    std::string error;
    EXPECT_EQ(ParseJson(c.text, out, error), c.parsed) << error;
    if (c.parsed) {
        EXPECT_TRUE(error.empty());
        EXPECT_NE(out, nlohmann::json("untouched"));
    } else {
        EXPECT_EQ(out, nlohmann::json("untouched")) << "a refused text leaves the output alone";
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
}

// The limit itself still parses: 255 arrays around an empty one make 256 levels, as do 256 objects
// around a number. The string case puts an escaped quote between its brackets, so a scanner that
// took it for the end of the string would count 10000 braces. The last cases are refused for other
// reasons than depth, and their messages must say so.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDepth,
    ::testing::Values(
        DepthCase{"ArraysAtTheLimit", Nested(kMaxJsonDepth - 1, '[', ']', "[]"), true, ""},
        DepthCase{"ObjectsAtTheLimit", Nested(kMaxJsonDepth, '{', '}'), true, ""},
        DepthCase{"ArraysOnePast", Nested(kMaxJsonDepth + 1, '[', ']'), false, "deeper than 256"},
        DepthCase{"ArraysTenThousandDeep", Nested(10000, '[', ']'), false, "deeper than 256"},
        DepthCase{"ObjectsTenThousandDeep", Nested(10000, '{', '}'), false, "deeper than 256"},
        DepthCase{"BracketsInsideAStringDoNotCount",
                  "[\"" + std::string(10000, '[') + "\\\"" + std::string(10000, '{') + "\"]", true, ""},
        DepthCase{"Truncated", "{\"a\": [1, 2", false, "not valid JSON"},
        DepthCase{"NumberPastDoubleRange", "{\"x\": 5e777}", false, "number overflow"},
        DepthCase{"Empty", "", false, "not valid JSON"}),
    platform::testing::NameOfCase{});

TEST(JsonDepth, CountsOnlyArraysAndObjectsOutsideStrings) {
    // The outer object, the array and the object inside it make 3. The brackets in the string are
    // skipped, and the empty object beside the array reaches only 2.
    EXPECT_EQ(JsonNestingDepth(R"({"a": [1, {"b": "]]]["}], "c": {}})"), 3);
    EXPECT_EQ(JsonNestingDepth(R"("\"[[[")"), 0);
    // The second argument bounds the work: one level past 300 settles the answer, so the count
    // ends at 301 instead of walking a million brackets.
    EXPECT_EQ(JsonNestingDepth(std::string(1000000, '['), 300), 301) << "stops counting past the limit";
}

} // namespace
