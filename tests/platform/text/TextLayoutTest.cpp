/*
 * Checks how rich text is laid out as lines of positioned runs: where lines break, how they are
 * aligned in the box, and that hiding the end of a text moves no letter. Widths come from a
 * callback, a fixed 10 px per code point unless a test brings its own, so the expected numbers can
 * be worked out by hand. LineTexts reduces a layout to its wording and Placements to the position
 * of each letter, and the tests compare those.
 */
#include "platform/text/TextLayout.hpp"

#include "platform/text/Utf8.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Every code point is 10 px wide, whatever the style.
float FixedMeasure(std::string_view text, const RunStyle&) {
    return 10.0f * static_cast<float>(CountCodePoints(text));
}

// Joins the runs of a line, so style changes inside it do not show. Blanks dropped at a wrap are
// in no run and are missing here too.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::string text;
        for (const GlyphRun& run : line.runs) {
            text += run.text;
        }
        lines.push_back(text);
    }
    return lines;
}

// A width of 0 means no limit, as the UnboundedWidthNeverWraps case shows. The height plays no
// part in where lines break.
TextLayoutSettings Box(float width, TextOverflow overflow = TextOverflow::Wrap) {
    TextLayoutSettings settings;
    settings.maxWidth = width;
    settings.boxHeight = 100;
    settings.lineHeight = 20;
    settings.overflow = overflow;
    return settings;
}

struct BreakCase {
    const char* name;
    std::string text;
    float width;
    TextOverflow overflow;
    std::vector<std::string> lines;
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, BreakWhereExpected) {
    const BreakCase& c = GetParam();
    const TextLayout layout = LayoutRichText(c.text, Box(c.width, c.overflow), FixedMeasure);
    EXPECT_EQ(LineTexts(layout), c.lines);
}

constexpr TextOverflow kWrap = TextOverflow::Wrap;
constexpr TextOverflow kOverflow = TextOverflow::Overflow;

// A line may fill the width exactly: 11 letters fit 110 px and not 109. Blanks at a wrap vanish,
// but those after an explicit newline are kept as indentation. A word too wide for a line starts
// on a new one and is cut by letters; its remainder shares a line with what follows, as in "fgh
// x". Even a 5 px box puts one letter on each line, so layout moves forward. Empty text has no
// lines, while "a\n" has two.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreaks,
    ::testing::Values(
        BreakCase{"WrapsAtSpaces", "The quick brown fox", 100, kWrap, {"The quick", "brown fox"}},
        BreakCase{"ExactWidthFits", "abcde fghij", 110, kWrap, {"abcde fghij"}},
        BreakCase{"OnePixelShort", "abcde fghij", 109, kWrap, {"abcde", "fghij"}},
        BreakCase{"BlanksAtWrapPointDropped", "ab    cd", 30, kWrap, {"ab", "cd"}},
        BreakCase{"BlanksInsideLineKept", "a  b\tc", 100, kWrap, {"a  b\tc"}},
        BreakCase{"ExplicitBreaksAndEmptyLine", "one\ntwo\n\nthree", 200, kWrap, {"one", "two", "", "three"}},
        BreakCase{"TrailingNewlineGivesEmptyLine", "a\n", 200, kWrap, {"a", ""}},
        BreakCase{"CrLfIsOneBreak", "a\r\nb", 200, kWrap, {"a", "b"}},
        BreakCase{"IndentKeptAfterExplicitBreak",
                  "Title\n    indented text here",
                  200,
                  kWrap,
                  {"Title", "    indented text", "here"}},
        BreakCase{"IndentKeptOnFirstLine", "  ab cd", 50, kWrap, {"  ab", "cd"}},
        BreakCase{"OnlyBlanksLineKept", "a\n   \nb", 200, kWrap, {"a", "   ", "b"}},
        BreakCase{"TrailingBlanksThatDoNotFitVanish", "abc   ", 40, kWrap, {"abc"}},
        BreakCase{"LongWordCut", "abcdefghijkl", 50, kWrap, {"abcde", "fghij", "kl"}},
        BreakCase{"LongWordAfterShortOne", "ab abcdefgh x", 50, kWrap, {"ab", "abcde", "fgh x"}},
        BreakCase{"NarrowerThanOneLetter", "abc", 5, kWrap, {"a", "b", "c"}},
        BreakCase{"CyrillicWordCutBetweenLetters",
                  "Превосходно, друг",
                  40,
                  kWrap,
                  {"Прев", "осхо", "дно,", "друг"}},
        BreakCase{"WrapAcrossTags",
                  "<color=red>The quick</color> <b>brown</b> fox",
                  100,
                  kWrap,
                  {"The quick", "brown fox"}},
        BreakCase{"OverflowKeepsOneLine", "The quick brown fox", 50, kOverflow, {"The quick brown fox"}},
        BreakCase{"OverflowStillBreaksAtNewline", "  ab\n  cd", 10, kOverflow, {"  ab", "  cd"}},
        BreakCase{"UnboundedWidthNeverWraps", "The quick brown fox", 0, kWrap, {"The quick brown fox"}},
        BreakCase{"EmptyTextHasNoLines", "", 100, kWrap, {}},
        BreakCase{"OnlyTagsHasNoLines", "<color=#00000000></color>", 100, kWrap, {}}),
    platform::testing::NameOfCase{});

// x0 and x1 differ within a case because each line is aligned by its own width, not as one block.
struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float x0, x1; // left edges of the two lines
    float y0;     // top of the first line
};

TEST(TextLayout, Alignments) {
    // Lines of 30 and 60 px in a 100 x 60 box, 20 px per line.
    const AlignCase cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0, 0, 0},
        {HorizontalAlign::Center, VerticalAlign::Middle, 35, 20, 10},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 70, 40, 20},
        {HorizontalAlign::Center, VerticalAlign::Top, 35, 20, 0},
        {HorizontalAlign::Right, VerticalAlign::Middle, 70, 40, 10},
    };
    for (const AlignCase& c : cases) {
        TextLayoutSettings settings = Box(100);
        settings.boxHeight = 60;
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        // Centred, the lines start at (100 - 30) / 2 = 35 and (100 - 60) / 2 = 20; right-aligned,
        // at 70 and 40. Both together are 40 px high, which leaves 10 px above them in the middle
        // and 20 px at the bottom.
        const TextLayout layout = LayoutRichText("abc\nab<color=red>cd</color>ef", settings, FixedMeasure);
        ASSERT_EQ(layout.lines.size(), 2u);
        const TextLine& first = layout.lines[0];
        const TextLine& second = layout.lines[1];
        SCOPED_TRACE(::testing::Message() << int(c.horizontal) << "/" << int(c.vertical));
        EXPECT_FLOAT_EQ(first.x, c.x0);
        EXPECT_FLOAT_EQ(second.x, c.x1);
        EXPECT_FLOAT_EQ(first.y, c.y0);
        EXPECT_FLOAT_EQ(second.y, c.y0 + 20);
        // The colour change splits the second line into "ab", "cd" and "ef". A run's x is measured
        // from the box, so it includes the alignment offset of its line.
        ASSERT_EQ(second.runs.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(second.runs[i].x, c.x1 + 20.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(second.runs[i].y, second.y);
            EXPECT_FLOAT_EQ(second.runs[i].width, 20);
        }
        // The layout reports the space the text takes, the widest line and the sum of the line
        // heights, not the size of the box.
        EXPECT_FLOAT_EQ(layout.width, 60);
        EXPECT_FLOAT_EQ(layout.height, 40);
    }
}

TEST(TextLayout, RunsCarryTheirStyleAcrossAWrap) {
    // "abc def" needs 70 px and breaks in the 60 px box, in the middle of the red run; "def gh"
    // then fits exactly.
    const TextLayout layout = LayoutRichText("<color=red>abc def</color> <i>gh</i>", Box(60), FixedMeasure);
    ASSERT_EQ(LineTexts(layout), (std::vector<std::string>{"abc", "def gh"}));
    ASSERT_EQ(layout.lines[1].runs.size(), 3u);
    const std::vector<GlyphRun>& runs = layout.lines[1].runs;
    EXPECT_EQ(runs[0].text, "def");
    // The part of the red run after the wrap must still have its own colour.
    EXPECT_FALSE(runs[0].style.inheritColor);
    EXPECT_EQ(runs[1].text, " ");
    // This space lies between the two tags, so it is a run of its own in the base style.
    EXPECT_TRUE(runs[1].style.inheritColor);
    EXPECT_EQ(runs[2].text, "gh");
    EXPECT_TRUE(runs[2].style.italic);
    // Three letters and a space come before it, 30 + 10 px.
    EXPECT_FLOAT_EQ(runs[2].x, 40);
}

TEST(TextLayout, MeasureSeesTheRunStyle) {
    // Bold letters are 12 px: "aaaa bb" is 70 px plain but 78 px with the first word bold.
    const MeasureText measure = [](std::string_view text, const RunStyle& style) {
        return (style.bold ? 12.0f : 10.0f) * static_cast<float>(CountCodePoints(text));
    };
    EXPECT_EQ(LineTexts(LayoutRichText("aaaa bb", Box(75), measure)), (std::vector<std::string>{"aaaa bb"}));
    const TextLayout bold = LayoutRichText("<b>aaaa</b> bb", Box(75), measure);
    EXPECT_EQ(LineTexts(bold), (std::vector<std::string>{"aaaa", "bb"}));
    // Only the four bold letters count, 4 x 12 px; the space at the wrap adds no width.
    EXPECT_FLOAT_EQ(bold.lines[0].width, 48);
}

// Where each visible letter of the text lands: (line, x) per code point, in reading order.
struct Placement {
    // Exact float equality works here: widths are multiples of 10 and the box is 130 px, so even
    // centred offsets are multiples of 5.
    std::size_t line;
    float x;
    bool operator==(const Placement&) const = default;
};

// Assumes 10 px per letter, so it suits only layouts measured with FixedMeasure. A run may begin
// anywhere in a line, which is why letters are placed from the run's own x.
std::vector<Placement> Placements(const TextLayout& layout) {
    std::vector<Placement> out;
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
        for (const GlyphRun& run : layout.lines[l].runs) {
            const std::size_t count = CountCodePoints(run.text);
            for (std::size_t i = 0; i < count; ++i) {
                out.push_back({l, run.x + 10.0f * static_cast<float>(i)});
            }
        }
    }
    return out;
}

// Going byte by byte is fine for UTF-8, since the bytes of a multi-byte letter never equal a
// blank.
std::string WithoutBlanks(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            out.push_back(c);
        }
    }
    return out;
}

// The typewriter shows the first k letters and appends the rest fully transparent.
std::string TypewriterFrame(const std::string& text, std::size_t k) {
    // Turns "ab" with k = 1 into "a<color=#00000000>b</color>". It counts code points of the raw
    // text, so it fits only texts without tags, where a cut cannot land inside one.
    return std::string(SubstringByCodePoints(text, 0, k)) + "<color=#00000000>" +
           std::string(SubstringByCodePoints(text, k)) + "</color>";
}

TEST(TextLayout, HiddenTailKeepsTheBreaksOfTheFinishedText) {
    const std::string texts[] = {
        "  Hello there, traveller.\nThe bridge ahead is broken, take the long way round.",
        "  Привет, путник!\n    Мост впереди разрушен, иди в обход по ущелью.",
        "Longwordwithoutanyspaces and more",
    };
    // Centre and right alignment depend on the full width of a line, so letters would slide as the
    // text grows if the hidden part did not count.
    for (HorizontalAlign align : {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right}) {
        TextLayoutSettings settings = Box(130);
        settings.horizontal = align;
        for (const std::string& text : texts) {
            const TextLayout finished = LayoutRichText(text, settings, FixedMeasure);
            // Guards the test itself: with fewer lines there would be few breaks that could move.
            // The long word needs cutting, 24 letters against 13 per line.
            ASSERT_GT(finished.lines.size(), 2u);
            const std::vector<Placement> expected = Placements(finished);
            const std::size_t length = CountCodePoints(text);
            // Runs from everything hidden to everything shown, so both an empty head and an empty
            // tail are laid out.
            for (std::size_t k = 0; k <= length; ++k) {
                const TextLayout frame = LayoutRichText(TypewriterFrame(text, k), settings, FixedMeasure);
                SCOPED_TRACE(::testing::Message() << text << " @" << k);
                // Placements are compared only after the lines agree, as different breaks would
                // shift every later letter.
                ASSERT_EQ(LineTexts(frame), LineTexts(finished));
                EXPECT_EQ(Placements(frame), expected);
                // The first k letters are drawn, the rest transparent, in reading order. Blanks at wrap
                // points and line breaks are not laid out, so compare the letters without them.
                std::string shown;
                bool hiddenSeen = false;
                for (const TextLine& line : frame.lines) {
                    for (const GlyphRun& run : line.runs) {
                        if (run.style.Invisible()) {
                            hiddenSeen = true;
                        } else {
                            EXPECT_FALSE(hiddenSeen) << "drawn after a hidden piece: " << run.text;
                            shown += run.text;
                        }
                    }
                }
                // Confirms that the visible runs hold just the first k letters, so the matching
                // placements were not reached with the wrong part hidden.
                EXPECT_EQ(WithoutBlanks(shown),
                          WithoutBlanks(std::string(SubstringByCodePoints(text, 0, k))));
            }
        }
    }
}

TEST(TextLayout, ColourChangeInsideAWordKeepsItsKerning) {
    // "AV" kerns 3 px tighter. "AV AV" is 44 px and fits 45 px only if the pieces on both sides of
    // the hidden tail's colour tag are measured together.
    const MeasureText kerning = [](std::string_view text, const RunStyle&) {
        float width = 10.0f * static_cast<float>(CountCodePoints(text));
        // Each "AV" found takes 3 px off, so "AV AV" measures 50 - 6 = 44.
        for (std::size_t at = text.find("AV"); at != std::string_view::npos; at = text.find("AV", at + 1)) {
            width -= 3.0f;
        }
        return width;
    };
    const std::string text = "AV AV";
    // At k = 1 the tag falls between A and V. Measured apart, the pieces would be 10 + 37 = 47 px,
    // and the line would wrap in the 45 px box. The text is ASCII, so its byte size equals its
    // letter count.
    for (std::size_t k = 0; k <= text.size(); ++k) {
        const TextLayout frame = LayoutRichText(TypewriterFrame(text, k), Box(45), kerning);
        ASSERT_EQ(frame.lines.size(), 1u) << k;
        EXPECT_FLOAT_EQ(frame.lines[0].width, 44) << k;
    }
}

} // namespace
