/*
 * Exercises the conversion of plain structs to JSON text and back. For each struct a RecordSchema
 * specialization returns a field list that ties a JSON name to a member pointer, and ToJson and
 * FromJsonOverwrite work from that list. The tests compare exact output text, or read text over a
 * record that already holds values and check which of them changed. A read has two levels of
 * failure: text that is not one well-formed JSON object returns false and changes nothing, while a
 * single unsuitable member is skipped and the read still returns true.
 */
#include "platform/storage/RecordJson.hpp"

#include "support/CaseName.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace record_test {

struct StaffInfo {
    int staffType = 0;
    int price = 0;
    bool bought = false;
};

struct StaffList {
    std::vector<StaffInfo> Staffs;
};

// Both pointer uses are covered: elements of a list, which a read replaces with new objects, and a
// single member, which a read fills in place.
struct SharedStaffList {
    std::vector<std::shared_ptr<StaffInfo>> Staffs;
    std::shared_ptr<StaffInfo> favourite;
};

// The gap before Storm shows which number is written: 7 is its value, while its position would be
// 2.
enum class Element { Fire = 0, Water = 1, Storm = 7 };

// Non-zero defaults such as 1.0 and "hero" make a member that was wrongly reset to zero or emptied
// stand out.
struct Settings {
    float volume = 1.0f;
    double precise = 0;
    std::string name = "hero";
    Element element = Element::Fire;
    unsigned count = 0;
    std::vector<int> scores;
    std::vector<std::string> tags;
    std::vector<bool> flags;
};

// The defaults differ from the values the tests store, so an Inner rebuilt from scratch would show
// a = 1 where a merged one still shows 5.
struct Inner {
    int a = 1;
    int b = 2;
};

// The tests fill this by aggregate initialization, so the member order here has to match their
// brace lists.
struct Outer {
    Inner inner;
    int after = 0;
    std::vector<std::vector<int>> grid;
};

struct Base {
    int id = 0;
};

struct Derived : Base {
    std::string label;
};

struct FloatBox {
    float value = 0;
};

} // namespace record_test

using namespace record_test;

// Output follows the order of the Field calls. Describe has a deduced return type, so the
// specialization must stand ahead of the first use of ToJson or FromJsonOverwrite for this type.
template <> struct platform::RecordSchema<StaffInfo> {
    static auto Describe() {
        return RecordFields<StaffInfo>()
            .Field("staffType", &StaffInfo::staffType)
            .Field("price", &StaffInfo::price)
            .Field("bought", &StaffInfo::bought);
    }
};

// Only the list is named here; its elements are written and read through the schema of StaffInfo.
template <> struct platform::RecordSchema<StaffList> {
    static auto Describe() { return RecordFields<StaffList>().Field("Staffs", &StaffList::Staffs); }
};

// Sharing leaves no trace in the text: a pointer is written as the object it points to, so this
// type gives the same "Staffs" text as StaffList would.
template <> struct platform::RecordSchema<SharedStaffList> {
    static auto Describe() {
        return RecordFields<SharedStaffList>()
            .Field("Staffs", &SharedStaffList::Staffs)
            .Field("favourite", &SharedStaffList::favourite);
    }
};

template <> struct platform::RecordSchema<Settings> {
    static auto Describe() {
        return RecordFields<Settings>()
            .Field("volume", &Settings::volume)
            .Field("precise", &Settings::precise)
            .Field("name", &Settings::name)
            .Field("element", &Settings::element)
            .Field("count", &Settings::count)
            .Field("scores", &Settings::scores)
            .Field("tags", &Settings::tags)
            .Field("flags", &Settings::flags);
    }
};

template <> struct platform::RecordSchema<Inner> {
    static auto Describe() { return RecordFields<Inner>().Field("a", &Inner::a).Field("b", &Inner::b); }
};

template <> struct platform::RecordSchema<Outer> {
    static auto Describe() {
        return RecordFields<Outer>()
            .Field("inner", &Outer::inner)
            .Field("after", &Outer::after)
            .Field("grid", &Outer::grid);
    }
};

template <> struct platform::RecordSchema<Derived> {
    static auto Describe() {
        // Base members must be listed by hand. &Derived::id has the type int Base::*, so Field has
        // to accept a pointer to a base class member.
        return RecordFields<Derived>().Field("id", &Derived::id).Field("label", &Derived::label);
    }
};

template <> struct platform::RecordSchema<FloatBox> {
    static auto Describe() { return RecordFields<FloatBox>().Field("value", &FloatBox::value); }
};

namespace {

using platform::FromJsonOverwrite;
using platform::ToJson;

TEST(RecordJson, WritesMembersInDeclarationOrderCompactly) {
    StaffList list{{{0, 0, true}, {3, 150, false}}};
    EXPECT_EQ(
        ToJson(list),
        R"({"Staffs":[{"staffType":0,"price":0,"bought":true},{"staffType":3,"price":150,"bought":false}]})");
    // An empty list is written as [] and not left out, which matters on reading: an absent list
    // would keep its old elements.
    EXPECT_EQ(ToJson(StaffList{}), R"({"Staffs":[]})");
}

// Within the raw strings \" and \n are two characters each, so they stand for JSON escapes, while
// Cyrillic is expected as it is, unescaped.
TEST(RecordJson, WritesScalarsEnumsAndListsOfScalars) {
    Settings s;
    // A float must be formatted at float precision. Widened to double first, 0.1f would come out
    // as 0.10000000149011612.
    s.volume = 0.1f;
    s.precise = 0.1;
    s.name = "Элор \"the\" hero\n";
    s.element = Element::Storm;
    // Above the int maximum of 2147483647, so a detour through int would print -294967296.
    s.count = 4000000000u;
    s.scores = {3, -1};
    s.tags = {"a", ""};
    // std::vector<bool> hands out proxy objects instead of bool references, so it is worth its own
    // check beside the other lists.
    s.flags = {true, false};
    EXPECT_EQ(ToJson(s), R"({"volume":0.1,"precise":0.1,"name":"Элор \"the\" hero\n","element":7,)"
                         R"("count":4000000000,"scores":[3,-1],"tags":["a",""],"flags":[true,false]})");
}

// The empty inner list has to survive as [] inside the grid, and the base member id comes first
// because its Field call does.
TEST(RecordJson, WritesNestedRecordsAndBaseMembers) {
    Outer outer{{5, 6}, 1, {{1, 2}, {}}};
    EXPECT_EQ(ToJson(outer), R"({"inner":{"a":5,"b":6},"after":1,"grid":[[1,2],[]]})");
    Derived d;
    d.id = 9;
    d.label = "x";
    EXPECT_EQ(ToJson(d), R"({"id":9,"label":"x"})");
}

TEST(RecordJson, EverythingWrittenReadsBackTheSame) {
    Settings s;
    s.volume = 0.3f;
    s.precise = 1.0 / 3.0;
    s.name = "Русский";
    s.element = Element::Water;
    s.count = 12;
    s.scores = {1, 2, 3};
    s.tags = {"x"};
    s.flags = {false, true, true};
    Settings back;
    // The target starts with a name that is neither the default nor the expected one, so equality
    // afterwards proves the read replaced it.
    back.name = "other";
    ASSERT_TRUE(FromJsonOverwrite(ToJson(s), back));
    EXPECT_EQ(back.volume, s.volume);
    // Exact equality is intended, without a tolerance: the text of 1.0 / 3.0 must carry enough
    // digits to parse to the same double.
    EXPECT_EQ(back.precise, s.precise);
    EXPECT_EQ(back.name, s.name);
    EXPECT_EQ(back.element, s.element);
    EXPECT_EQ(back.count, s.count);
    EXPECT_EQ(back.scores, s.scores);
    EXPECT_EQ(back.tags, s.tags);
    EXPECT_EQ(back.flags, s.flags);
}

// A nested record is merged member by member. The text names only b, so a stays 5 and does not
// fall back to its default of 1.
TEST(RecordJson, AbsentMembersKeepTheirValue) {
    Outer outer{{5, 6}, 8, {{1}}};
    ASSERT_TRUE(FromJsonOverwrite(R"({"inner":{"b":9}})", outer));
    EXPECT_EQ(outer.inner.a, 5);
    EXPECT_EQ(outer.inner.b, 9);
    EXPECT_EQ(outer.after, 8);
    EXPECT_EQ(outer.grid, (std::vector<std::vector<int>>{{1}}));

    // An empty object is a valid text with no members present, so the read succeeds and leaves
    // everything alone.
    ASSERT_TRUE(FromJsonOverwrite("{}", outer));
    EXPECT_EQ(ToJson(outer), R"({"inner":{"a":5,"b":9},"after":8,"grid":[[1]]})");
}

// Unlike nested records, lists are not merged. Three elements become two, and the first one, given
// only a price, ends as {0, 10, false} although {3, 100, true} stood in its place.
TEST(RecordJson, PresentArrayReplacesTheListWithFreshElements) {
    StaffList list{{{3, 100, true}, {4, 200, true}, {5, 300, true}}};
    ASSERT_TRUE(FromJsonOverwrite(R"({"Staffs":[{"price":10},{"bought":true}]})", list));
    ASSERT_EQ(list.Staffs.size(), 2u);
    // The elements start from their defaults, not from the elements that were there before.
    EXPECT_EQ(list.Staffs[0].staffType, 0);
    EXPECT_EQ(list.Staffs[0].price, 10);
    EXPECT_FALSE(list.Staffs[0].bought);
    EXPECT_EQ(list.Staffs[1].staffType, 0);
    EXPECT_EQ(list.Staffs[1].price, 0);
    EXPECT_TRUE(list.Staffs[1].bought);

    // A list that is present but empty clears the old one; only a missing name keeps it.
    ASSERT_TRUE(FromJsonOverwrite(R"({"Staffs":[]})", list));
    EXPECT_TRUE(list.Staffs.empty());
}

// Unknown names are skipped at both levels, whether they hold a scalar, a list or an object. The
// price of 7 sits between two of them, so it arrives only if reading carries on past "colour".
TEST(RecordJson, UnknownMembersAreIgnored) {
    StaffList list;
    ASSERT_TRUE(
        FromJsonOverwrite(R"({"extra":[1,2],"Staffs":[{"colour":"red","price":7,"nested":{"a":1}}]})", list));
    EXPECT_EQ(ToJson(list), R"({"Staffs":[{"staffType":0,"price":7,"bought":false}]})");
}

// Every member gets a value of the wrong kind or range, yet the read returns true. The count of -1
// must be dropped, not wrapped to 4294967295, and the string "a" is not taken as a list of one
// tag.
TEST(RecordJson, WrongTypedMembersAreIgnored) {
    Settings s;
    s.scores = {4};
    // Taken after scores is set, so the later comparison also shows that an object in place of the
    // list left {4} alone.
    const std::string before = ToJson(s);
    ASSERT_TRUE(FromJsonOverwrite(R"({"volume":"loud","precise":true,"name":5,"element":"Storm","count":-1,)"
                                  R"("scores":{"0":1},"tags":"a","flags":[1]})",
                                  s));
    // A list of the wrong element kind is still a list: it is replaced, its bad element defaulted.
    EXPECT_EQ(s.flags, std::vector<bool>{false});
    // flags is the one member the read changed. Emptying it again brings it back to the []
    // recorded in the earlier text, so the rest can be compared in one go.
    s.flags.clear();
    EXPECT_EQ(ToJson(s), before);
}

// expectedPrice is the number in the text when it is taken, or 42, the starting price, when it is
// not.
struct IntCase {
    const char* name;
    const char* text;
    int expectedPrice;
};

class RecordIntReads : public testing::TestWithParam<IntCase> {};

// Starting from 42 separates a skipped value from one turned into 0. The staffType of 1 shows that
// a rejected price does not disturb its neighbour.
TEST_P(RecordIntReads, OnlyWholeNumbersInRangeAreTaken) {
    StaffInfo info{1, 42, false};
    ASSERT_TRUE(FromJsonOverwrite(GetParam().text, info));
    EXPECT_EQ(info.price, GetParam().expectedPrice) << GetParam().text;
    EXPECT_EQ(info.staffType, 1);
}

// The cases sit on the edges of int: 2147483647 is taken and 2147483648 is not. 7.0 is refused
// although it is whole, because it is written as a floating-point number. 18446744073709551615
// would become -1 if it were simply cut down to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Table, RecordIntReads,
    testing::Values(IntCase{"Positive", R"({"price":7})", 7}, IntCase{"Negative", R"({"price":-7})", -7},
                    IntCase{"Largest", R"({"price":2147483647})", 2147483647},
                    IntCase{"Smallest", R"({"price":-2147483648})", std::numeric_limits<int>::min()},
                    IntCase{"OneTooLarge", R"({"price":2147483648})", 42},
                    IntCase{"Fraction", R"({"price":1.5})", 42},
                    IntCase{"WholeFloat", R"({"price":7.0})", 42}, IntCase{"String", R"({"price":"7"})", 42},
                    IntCase{"Bool", R"({"price":true})", 42}, IntCase{"Null", R"({"price":null})", 42},
                    IntCase{"LargestUnsigned", R"({"price":18446744073709551615})", 42}),
    platform::testing::NameOfCase{});

// A bad element keeps its place, so later ones do not move up: [1,"x",3,2.5] gives four entries,
// 1, 0, 3, 0. It gets the default because elements are fresh and have no earlier value to keep.
TEST(RecordJson, WrongTypedArrayElementsStayAtTheirDefaults) {
    Settings s;
    ASSERT_TRUE(FromJsonOverwrite(R"({"scores":[1,"x",3,2.5],"tags":["a",1]})", s));
    EXPECT_EQ(s.scores, (std::vector<int>{1, 0, 3, 0}));
    EXPECT_EQ(s.tags, (std::vector<std::string>{"a", ""}));
}

struct UnreadableCase {
    const char* name;
    const char* text;
};

class RecordUnreadableText : public testing::TestWithParam<UnreadableCase> {};

// A refusal must leave no partial result, so callers can go on using the record they passed in.
TEST_P(RecordUnreadableText, LeavesTheRecordUntouched) {
    StaffList list{{{3, 100, true}}};
    EXPECT_FALSE(FromJsonOverwrite(GetParam().text, list));
    EXPECT_EQ(ToJson(list), R"({"Staffs":[{"staffType":3,"price":100,"bought":true}]})");
}

// The cases with trailing text or a trailing comma hold a complete {"price":1} ahead of the error,
// so a reader that stored values while parsing would already have replaced the list. The list,
// null, string and number cases are valid JSON, but their top level is not an object.
INSTANTIATE_TEST_SUITE_P(Table, RecordUnreadableText,
                         testing::Values(UnreadableCase{"Empty", ""}, UnreadableCase{"OnlyBlanks", "   \n"},
                                         UnreadableCase{"UnclosedObject", "{"},
                                         UnreadableCase{"UnclosedList", R"({"Staffs":[})"},
                                         UnreadableCase{"TrailingText", R"({"Staffs":[{"price":1}]} x)"},
                                         UnreadableCase{"TopLevelList", "[1]"},
                                         UnreadableCase{"Null", "null"}, UnreadableCase{"String", "\"text\""},
                                         UnreadableCase{"Number", "12"},
                                         UnreadableCase{"TrailingComma", R"({"Staffs":[{"price":1},]})"}),
                         platform::testing::NameOfCase{});

TEST(RecordJson, SharedElementsAreNewObjectsAfterARead) {
    // The game's default list is written out and read back into the live list, so the live list
    // holds copies of the defaults, never the default objects themselves.
    SharedStaffList defaults;
    defaults.Staffs = {std::make_shared<StaffInfo>(StaffInfo{0, 0, true}),
                       std::make_shared<StaffInfo>(StaffInfo{1, 50, false})};
    SharedStaffList live;
    live.Staffs = {std::make_shared<StaffInfo>(StaffInfo{9, 9, true})};
    // Holding this pointer keeps the earlier object alive, so its address cannot be reused and the
    // inequality below really means a different object.
    auto old = live.Staffs[0];

    ASSERT_TRUE(FromJsonOverwrite(ToJson(defaults), live));
    ASSERT_EQ(live.Staffs.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(live.Staffs[i]);
        // Compares addresses, not contents; the contents are expected to be equal.
        EXPECT_NE(live.Staffs[i], defaults.Staffs[i]);
        EXPECT_NE(live.Staffs[i], old);
        EXPECT_EQ(live.Staffs[i]->staffType, defaults.Staffs[i]->staffType);
        EXPECT_EQ(live.Staffs[i]->price, defaults.Staffs[i]->price);
        EXPECT_EQ(live.Staffs[i]->bought, defaults.Staffs[i]->bought);
    }
    // The replaced object keeps its own values, so whoever still holds it sees no change from the
    // read.
    EXPECT_EQ(old->staffType, 9);

    // Reading again gives new objects again, so identity from one read never matches the next.
    auto first = live.Staffs[0];
    // first still owns its object, which again rules out a new element at the same address.
    ASSERT_TRUE(FromJsonOverwrite(ToJson(defaults), live));
    EXPECT_NE(live.Staffs[0], first);
}

TEST(RecordJson, SharedElementsStartFromDefaultsAndEmptyPointersWriteDefaults) {
    SharedStaffList list;
    // A null pointer has no object to write. Both this element and the unset favourite come out as
    // a full default object, not as null.
    list.Staffs = {nullptr};
    EXPECT_EQ(ToJson(list), R"({"Staffs":[{"staffType":0,"price":0,"bought":false}],)"
                            R"("favourite":{"staffType":0,"price":0,"bought":false}})");

    // Elements that are null or of the wrong kind still become objects with default values, so
    // code walking the list after a read meets no null pointer and the count stays 3.
    ASSERT_TRUE(FromJsonOverwrite(R"({"Staffs":[{"price":5},null,3]})", list));
    ASSERT_EQ(list.Staffs.size(), 3u);
    for (const auto& staff : list.Staffs) {
        ASSERT_TRUE(staff);
        EXPECT_EQ(staff->staffType, 0);
        EXPECT_FALSE(staff->bought);
    }
    EXPECT_EQ(list.Staffs[0]->price, 5);
    EXPECT_EQ(list.Staffs[1]->price, 0);
}

// A lone shared member follows the rule for nested records, not the one for list elements. An
// unset pointer gets a new object; a set one keeps its object and only the named members change,
// so other holders see the new values.
TEST(RecordJson, SharedMemberIsOverwrittenInPlaceOrCreated) {
    SharedStaffList list;
    ASSERT_TRUE(FromJsonOverwrite(R"({"favourite":{"price":5}})", list));
    ASSERT_TRUE(list.favourite);
    EXPECT_EQ(list.favourite->price, 5);

    auto same = list.favourite;
    // Set through the second pointer, so finding 4 after the next read shows that the same object
    // was merged into.
    same->staffType = 4;
    ASSERT_TRUE(FromJsonOverwrite(R"({"favourite":{"bought":true}})", list));
    EXPECT_EQ(list.favourite, same);
    EXPECT_EQ(list.favourite->staffType, 4);
    EXPECT_EQ(list.favourite->price, 5);
    EXPECT_TRUE(list.favourite->bought);

    // JSON null does not reset the pointer; it is skipped like other values of the wrong kind.
    ASSERT_TRUE(FromJsonOverwrite(R"({"favourite":null})", list));
    EXPECT_EQ(list.favourite, same);
}

// A whole float keeps its ".0". The last case is the largest finite float, which switches to
// exponent form with an explicit plus sign.
TEST(RecordJson, FloatsUseTheShortestText) {
    auto text = [](float f) { return ToJson(FloatBox{f}); };
    EXPECT_EQ(text(0.1f), R"({"value":0.1})");
    EXPECT_EQ(text(1.0f), R"({"value":1.0})");
    EXPECT_EQ(text(-2.5f), R"({"value":-2.5})");
    EXPECT_EQ(text(3.4028235e38f), R"({"value":3.4028235e+38})");
}

TEST(RecordJson, FloatsRoundTripExactly) {
    // A spread of bit patterns over the whole float range, denormals and both signs included.
    int checked = 0;
    // The counter is 64 bits wide because a 32-bit one could never exceed 0xFFFFFFFF and the loop
    // would not end. The step is odd, so low bits vary as well as high ones.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 65521) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Infinities and NaN have no JSON number, so they cannot make the trip.
        if (!std::isfinite(value)) {
            continue;
        }
        // A starting value unlike zero exposes a read that succeeded without storing anything.
        FloatBox back{12345.0f};
        ASSERT_TRUE(FromJsonOverwrite(ToJson(FloatBox{value}), back));
        // Comparing bits tells -0.0 from 0.0, which == would call equal.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.value), std::bit_cast<std::uint32_t>(value))
            << ToJson(FloatBox{value});
        ++checked;
    }
    // The step gives 65552 patterns, of which about 1 in 128 is not finite. This bound catches a
    // loop that skips far more than that.
    EXPECT_GT(checked, 60000);
    // Edge values the stride might step over. 16777217 is one above 2^24 and has no float of its
    // own, so the literal is already rounded to 16777216.
    for (float value : {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                        std::numeric_limits<float>::max(), -0.0f, 16777217.0f, 1.0f / 3.0f}) {
        FloatBox back;
        ASSERT_TRUE(FromJsonOverwrite(ToJson(FloatBox{value}), back));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value), std::bit_cast<std::uint32_t>(value));
    }
}

// A float member takes 3 as 3.0, whereas an int member refuses 7.0. 1e300 fits a double but not a
// float, so the 3 from the first read stays and no infinity is stored.
TEST(RecordJson, FloatMembersAcceptWholeNumbersButNotOutOfRangeOnes) {
    FloatBox box{2.0f};
    ASSERT_TRUE(FromJsonOverwrite(R"({"value":3})", box));
    EXPECT_EQ(box.value, 3.0f);
    ASSERT_TRUE(FromJsonOverwrite(R"({"value":1e300})", box));
    EXPECT_EQ(box.value, 3.0f);
}

// The trip is lossy on purpose: infinity is written as null, and null is not a number, so the
// target keeps its 1.0.
TEST(RecordJson, NonFiniteFloatsAreWrittenAsNullAndNotReadBack) {
    FloatBox box{std::numeric_limits<float>::infinity()};
    EXPECT_EQ(ToJson(box), R"({"value":null})");
    FloatBox back{1.0f};
    ASSERT_TRUE(FromJsonOverwrite(ToJson(box), back));
    EXPECT_EQ(back.value, 1.0f);
}

// Element names no underlying type, so it is int, and a fraction is refused just as for an int
// member: 1.5 leaves the Water set by the first read.
TEST(RecordJson, EnumsReadAnyValueOfTheirUnderlyingType) {
    Settings s;
    ASSERT_TRUE(FromJsonOverwrite(R"({"element":1})", s));
    EXPECT_EQ(s.element, Element::Water);
    ASSERT_TRUE(FromJsonOverwrite(R"({"element":1.5})", s));
    EXPECT_EQ(s.element, Element::Water);
}

} // namespace
