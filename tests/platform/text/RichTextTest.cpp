/*
 * Checks a parser that turns tagged text into runs of equal style, together with helpers that
 * strip tags, count letters and cut text at a letter count. A recognised tag disappears and
 * changes the style of what follows, while a malformed or unknown one stays as ordinary letters.
 * All the helpers have to agree on that distinction, or counts and cuts would drift from what is
 * drawn. The last test chains them: cut a text, strip colours from the rest, hide it, and parse
 * the result.
 */
#include "platform/text/RichText.hpp"

#include "platform/text/ColorNames.hpp"
#include "platform/text/Utf8.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
// Readable failure output for run lists.
void PrintTo(const TextRun& run, std::ostream* os) {
    *os << "{\"" << run.text << "\" ";
    // An inherited colour is settled only by Resolve, against the colour of the label, so there
    // are no bytes worth printing.
    if (run.style.inheritColor) {
        *os << "base";
    } else {
        *os << "rgba(" << int(run.style.color.R8()) << "," << int(run.style.color.G8()) << ","
            << int(run.style.color.B8()) << "," << int(run.style.color.A8()) << ")";
    }
    *os << (run.style.bold ? " b" : "") << (run.style.italic ? " i" : "") << " size " << run.style.size
        << "}";
}
} // namespace platform

using namespace platform;

namespace {

RunStyle Plain() {
    return {};
}

// inheritColor has to be cleared as well, since a run that inherits takes the label's colour in
// place of its own.
RunStyle Colored(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    RunStyle style;
    style.color = Color::FromBytes(r, g, b, a);
    style.inheritColor = false;
    return style;
}

// Sets all three fields outright and keeps only the colour of the style passed in. Size 0 is what
// a run has when no size tag is open.
RunStyle With(RunStyle style, bool bold, bool italic, int size = 0) {
    style.bold = bold;
    style.italic = italic;
    style.size = size;
    return style;
}

struct ParseCase {
    const char* name;
    std::string input;
    std::vector<TextRun> expected;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

// Neighbouring pieces of equal style must arrive as one run, so <b>a</b><b>b</b> is expected as a
// single bold "ab".
TEST_P(RichTextParse, GivesRuns) {
    EXPECT_EQ(ParseRichText(GetParam().input), GetParam().expected);
}

const RunStyle kRed = Colored(255, 0, 0);
const RunStyle kBlue = Colored(0, 0, 255);
const RunStyle kYellow = Colored(255, 255, 0);
// Alpha 0 is what makes a run invisible; the other three bytes do not matter for that.
const RunStyle kClear = Colored(0, 0, 0, 0);

// Colours and sizes behave like stacks: in the Nesting case each closer returns to the colour
// around it, blue and then red. A known closer with nothing open is dropped. A malformed opener
// opens nothing, so <color=#12345>x</color> keeps its opener as text and loses its closer. Bold
// nests too, and two openers need two closers. The name green means 0, 128, 0, not full green.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    ::testing::Values(
        ParseCase{"Empty", "", {}}, ParseCase{"PlainText", "Hello\n  world", {{"Hello\n  world", Plain()}}},
        ParseCase{"Hex6", "<color=#FF0000>red</color> tail", {{"red", kRed}, {" tail", Plain()}}},
        ParseCase{"Hex6LowerCase", "<color=#a0b1c2>x</color>", {{"x", Colored(0xA0, 0xB1, 0xC2)}}},
        ParseCase{"Hex8", "<color=#11223344>x</color>", {{"x", Colored(0x11, 0x22, 0x33, 0x44)}}},
        ParseCase{"HiddenTail", "Hel<color=#00000000>lo</color>", {{"Hel", Plain()}, {"lo", kClear}}},
        ParseCase{"NamedLogLine", "<color=blue>--- Load ---</color>", {{"--- Load ---", kBlue}}},
        ParseCase{"NamedTable",
                  "<color=yellow>y</color><color=green>g</color><color=white>w</color><color=black>k</color>",
                  {{"y", kYellow},
                   {"g", Colored(0, 128, 0)},
                   {"w", Colored(255, 255, 255)},
                   {"k", Colored(0, 0, 0)}}},
        ParseCase{"NamedIgnoresCaseAndQuotes",
                  "<COLOR=Red>a</color><color=\"#0000FF\">b</color>",
                  {{"a", kRed}, {"b", kBlue}}},
        ParseCase{"Nesting",
                  "<color=red>a<color=blue>b<color=#00000000>c</color>d</color>e</color>f",
                  {{"a", kRed}, {"b", kBlue}, {"c", kClear}, {"d", kBlue}, {"e", kRed}, {"f", Plain()}}},
        ParseCase{"UnclosedRunsToTheEnd", "x<color=red>rest", {{"x", Plain()}, {"rest", kRed}}},
        ParseCase{"UnbalancedClosersDropped", "a</color>b</b></i></size>c", {{"abc", Plain()}}},
        ParseCase{"CloserPopsOnlyOneLevel", "<color=red>a</color></color>b", {{"a", kRed}, {"b", Plain()}}},
        ParseCase{"UnknownTagKept", "<u>x</u> <br>", {{"<u>x</u> <br>", Plain()}}},
        ParseCase{"BadHexKeptCloserDropped", "<color=#12345>x</color>", {{"<color=#12345>x", Plain()}}},
        ParseCase{"BadHexDigitKept", "<color=#GG0000>x", {{"<color=#GG0000>x", Plain()}}},
        ParseCase{"UnknownNameKept", "<color=chartreuse>x", {{"<color=chartreuse>x", Plain()}}},
        ParseCase{"EmptyValueKept", "<color=>x<color>y", {{"<color=>x<color>y", Plain()}}},
        ParseCase{"SpacesInsideTagKept", "<color = red>x", {{"<color = red>x", Plain()}}},
        ParseCase{"LoneAngles", "1 < 2 > 0 <", {{"1 < 2 > 0 <", Plain()}}},
        ParseCase{"AngleBeforeTag", "a <<b>c</b>", {{"a <", Plain()}, {"c", With(Plain(), true, false)}}},
        ParseCase{"TagsAroundCyrillic",
                  "<color=#FFFF00>Привет</color>, мир!",
                  {{"Привет", kYellow}, {", мир!", Plain()}}},
        ParseCase{"CyrillicInsideNestedStyles",
                  "<b>Ж<i>ё</i></b>",
                  {{"Ж", With(Plain(), true, false)}, {"ё", With(Plain(), true, true)}}},
        ParseCase{"BoldItalicSize",
                  "<b>B<i>BI</i></b><size=40>S<size=20>s</size>S</size>.",
                  {{"B", With(Plain(), true, false)},
                   {"BI", With(Plain(), true, true)},
                   {"S", With(Plain(), false, false, 40)},
                   {"s", With(Plain(), false, false, 20)},
                   {"S", With(Plain(), false, false, 40)},
                   {".", Plain()}}},
        ParseCase{"StylesCombineWithColour", "<color=red><b>x</b></color>", {{"x", With(kRed, true, false)}}},
        ParseCase{"NestedBoldNeedsBothClosers",
                  "<b><b>a</b>b</b>c",
                  {{"ab", With(Plain(), true, false)}, {"c", Plain()}}},
        ParseCase{"BadSizesKept",
                  "<size=0>a<size=-3>b<size=x>c<size=>d",
                  {{"<size=0>a<size=-3>b<size=x>c<size=>d", Plain()}}},
        ParseCase{"SameStyleNeighboursMerge",
                  "<b>a</b><b>b</b><color=red></color>c",
                  {{"ab", With(Plain(), true, false)}, {"c", Plain()}}}),
    platform::testing::NameOfCase{});

// The stray </color> goes while <u> stays, because only known tags count as tags. In "a <<b>c" the
// first angle is text and the tag begins at the second.
TEST(RichText, StripTagsKeepsWhatThePlayerReads) {
    EXPECT_EQ(StripTags("<color=blue>--- Save ---</color>"), "--- Save ---");
    EXPECT_EQ(StripTags("  <b>Ж</b>\n<u>x</u></color>"), "  Ж\n<u>x</u>");
    EXPECT_EQ(StripTags("a <<b>c"), "a <c");
}

// Visible here means outside tags, not actually drawn: transparent letters count too. The word has
// 6 + 2 + 3 = 11 code points, though more bytes.
TEST(RichText, VisibleCountIgnoresTagsButCountsHiddenText) {
    const std::string word = "Привет, мир";
    EXPECT_EQ(CountVisibleCodePoints(word), 11u);
    // The typewriter's label: shown head plus transparent tail has the length of the whole text.
    for (std::size_t k = 0; k <= 11; ++k) {
        // Both ends are covered, an empty head at k = 0 and an empty tail at k = 11, so a tag pair
        // around nothing must add no letters.
        const std::string shown = std::string(SubstringByCodePoints(word, 0, k)) + "<color=#00000000>" +
                                  std::string(SubstringByCodePoints(word, k)) + "</color>";
        EXPECT_EQ(CountVisibleCodePoints(shown), 11u) << k;
        EXPECT_EQ(StripTags(shown), word) << k;
    }
    // The known tags cost nothing and leave 2 letters; <unknown> is plain text and adds its 9
    // characters.
    EXPECT_EQ(CountVisibleCodePoints("<size=30><i>ёж</i></size><unknown>"), 2u + 9u);
}

// Only a run's own colour can hide it, and only at alpha 0: alpha 1 still counts as visible. A
// plain run is never invisible by itself because its colour comes from the label.
TEST(RichText, InvisibleOnlyForTransparentTagColour) {
    EXPECT_TRUE(kClear.Invisible());
    EXPECT_FALSE(kRed.Invisible());
    EXPECT_FALSE(Plain().Invisible());
    EXPECT_FALSE(Colored(0, 0, 0, 1).Invisible());
    const Color label = Color::FromBytes(10, 20, 30);
    EXPECT_EQ(Plain().Resolve(label), label);
    EXPECT_EQ(kRed.Resolve(label), Color::FromBytes(255, 0, 0));
}

// The lookup ignores case but needs the whole name. It knows names only, so a hex value gives no
// result here although a colour tag accepts one.
TEST(ColorNames, KnownAndUnknown) {
    EXPECT_EQ(NamedColor("yellow"), Color::FromBytes(255, 255, 0));
    EXPECT_EQ(NamedColor("Grey"), NamedColor("gray"));
    EXPECT_FALSE(NamedColor("").has_value());
    EXPECT_FALSE(NamedColor("bluee").has_value());
    EXPECT_FALSE(NamedColor("#FF0000").has_value());
}

} // namespace

namespace {

// count is in code points while the returned length is in bytes: for "Жук" and 2 the length is 4,
// two bytes per letter.
struct PrefixCase {
    const char* name;
    std::string text;
    std::size_t count;
    std::string expected; // the text's first bytes up to the returned length
};

class RichTextVisiblePrefix : public ::testing::TestWithParam<PrefixCase> {};

// A cut inside a tag would turn both halves into visible text, so the length has to land on a tag
// boundary or between letters.
TEST_P(RichTextVisiblePrefix, NeverCutsATag) {
    const PrefixCase& c = GetParam();
    EXPECT_EQ(c.text.substr(0, VisiblePrefixLength(c.text, c.count)), c.expected);
}

// Tags next to the cut belong to the prefix, even at count 0, where "<b>ab</b>" gives "<b>". What
// remains therefore starts with a letter or is empty. Unknown and malformed tags are cut like any
// other letters, so "<u>x" with 2 gives "<u". A count past the end gives the whole text.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextVisiblePrefix,
    ::testing::Values(PrefixCase{"NothingShown", "abc", 0, ""}, PrefixCase{"Plain", "abc", 2, "ab"},
                      PrefixCase{"Whole", "abc", 3, "abc"}, PrefixCase{"PastTheEnd", "abc", 9, "abc"},
                      PrefixCase{"CyrillicByCodePoint", "Жук", 2, "Жу"},
                      PrefixCase{"LeadingTagCostsNoLetter", "<b>ab</b>", 0, "<b>"},
                      PrefixCase{"CloserAfterLastLetterIncluded", "<color=red>ab</color>c", 2,
                                 "<color=red>ab</color>"},
                      PrefixCase{"InsideATagRun", "<color=red>abc</color>", 1, "<color=red>a"},
                      PrefixCase{"UnknownTagIsLetters", "<u>x", 2, "<u"},
                      PrefixCase{"BadTagIsLetters", "<color=#12>x", 3, "<co"},
                      PrefixCase{"EmptyText", "", 4, ""}),
    platform::testing::NameOfCase{});

struct StripColourCase {
    const char* name;
    std::string text;
    std::string expected;
};

class RichTextStripColour : public ::testing::TestWithParam<StripColourCase> {};

TEST_P(RichTextStripColour, KeepsOtherTagsAndText) {
    EXPECT_EQ(StripColorTags(GetParam().text), GetParam().expected);
}

// A valid colour tag goes together with its closer, while bold, size and unknown tags stay. A
// malformed opener stays as text, but its closer has nothing to close and is removed.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextStripColour,
    ::testing::Values(StripColourCase{"Plain", "a < b", "a < b"},
                      StripColourCase{"Colours", "<color=red>a</color>b<color=#00FF00>c", "abc"},
                      StripColourCase{"OtherTagsStay", "<b><color=blue>x</color></b><size=30>y</size>",
                                      "<b>x</b><size=30>y</size>"},
                      StripColourCase{"BadColourIsText", "<color=#12>x</color>", "<color=#12>x"},
                      StripColourCase{"UnknownTagStays", "<u><color=red>x</color></u>", "<u>x</u>"}),
    platform::testing::NameOfCase{});

// The typewriter's label: the shown head, then the rest hidden. Whatever colours the rest names, all
// of it stays transparent, and the shown head keeps its own colours.
TEST(RichText, HiddenTailStaysHiddenWhateverColoursItNames) {
    const std::string text = "Go <color=red>now</color>, <b>run</b>!";
    const std::size_t letters = CountVisibleCodePoints(text);
    for (std::size_t k = 0; k <= letters; ++k) {
        const std::size_t cut = VisiblePrefixLength(text, k);
        // For k = 4 the head is "Go <color=red>n" and the tail "ow</color>, <b>run</b>!". Left in,
        // that </color> would end the transparent colour at once and show the rest, and a colour
        // opened in the tail would override it. Bold and size tags stay, so the hidden letters
        // keep their shape.
        const std::string label =
            text.substr(0, cut) + "<color=#00000000>" + StripColorTags(text.substr(cut)) + "</color>";
        std::size_t shown = 0;
        bool hiddenSeen = false;
        for (const TextRun& run : ParseRichText(label)) {
            if (run.style.Invisible()) {
                hiddenSeen = true;
            } else {
                // Once a hidden run has appeared, no visible one may follow, so the drawn letters
                // form one unbroken head.
                EXPECT_FALSE(hiddenSeen) << "a visible run after the hidden tail at " << k;
                shown += CountCodePoints(run.text);
            }
        }
        // Exactly k letters are drawn, so each step of k reveals one more.
        EXPECT_EQ(shown, k);
        // Drawn or not, the letters must all be there, in the order of the full text.
        EXPECT_EQ(StripTags(label), StripTags(text)) << k;
    }
}

} // namespace
