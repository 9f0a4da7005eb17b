/*
 * Checks the UTF-8 functions against each other as well as against fixed results: decoding,
 * counting, encoding, code point offsets and substrings must agree on where one code point ends
 * and the next begins. A table of byte strings pins the decoded text and its count, single tests
 * cover the step function, the encoder and the cutting functions, and a last test runs random
 * bytes through them together. Positions given to the cutting functions count code points, while
 * the offsets they give back count bytes.
 */
#include "platform/text/Utf8.hpp"

#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace platform;

namespace {

struct DecodeCase {
    const char* name;
    // A literal converts to std::string only up to its first NUL, so a case with a zero byte
    // inside must pass its length, as EmbeddedNul does with 3.
    std::string bytes;
    std::u32string expected;
};

// "Привет" is six letters, twelve bytes.
const std::string kPrivet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, DecodesAndCountsAlike) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
    // The count must match on broken input too. For C0 AF, the lead byte is invalid and AF then
    // stands alone, so both functions must see two code points.
    EXPECT_EQ(CountCodePoints(c.bytes), c.expected.size());
}

// Ill-formed input: one U+FFFD per maximal ill-formed subpart, never a read past the end.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decode,
    ::testing::Values(DecodeCase{"Empty", "", U""}, DecodeCase{"Ascii", "Hi, 7!", U"Hi, 7!"},
                      DecodeCase{"Cyrillic", kPrivet, U"Привет"},
                      DecodeCase{"ThreeByte", "\xE2\x82\xAC\xE3\x81\x82", U"\u20AC\u3042"},
                      DecodeCase{"FourByte", "a\xF0\x9F\x98\x80z", U"a\U0001F600z"},
                      DecodeCase{"HighestCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                      DecodeCase{"LoneContinuation", "a\x80z", U"a\uFFFDz"},
                      DecodeCase{"TwoContinuations", "\x80\xBF", U"\uFFFD\uFFFD"},
                      DecodeCase{"InvalidLeadBytes", "\xC0\xC1\xF5\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      DecodeCase{"OverlongSlash", "\xC0\xAF", U"\uFFFD\uFFFD"},
                      DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      DecodeCase{"AboveMaximum", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      DecodeCase{"LeadThenAscii", "\xD0z", U"\uFFFDz"},
                      DecodeCase{"TruncatedTwoByteAtEnd", "ab\xD0", U"ab\uFFFD"},
                      DecodeCase{"TruncatedThreeByteAtEnd", "\xE2\x82", U"\uFFFD"},
                      DecodeCase{"TruncatedFourByteAtEnd", "x\xF0\x9F\x98", U"x\uFFFD"},
                      DecodeCase{"TruncatedThenValid", "\xE2\x82\xD0\x9F", U"\uFFFD\u041F"},
                      DecodeCase{"EmbeddedNul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)}),
    platform::testing::NameOfCase{});

TEST(Utf8, DecodeStepStopsAtTheEndOfATruncatedView) {
    // The view ends inside a letter; the byte after it belongs to someone else and must not be read.
    const std::string backing = kPrivet;
    const std::string_view view(backing.data(), 3); // "П" plus the lead byte of "р"
    std::size_t pos = 0;
    EXPECT_EQ(DecodeCodePoint(view, pos), U'П');
    EXPECT_EQ(pos, 2u);
    // Only D1 is left in the view. The step reports it as broken and moves past that one byte,
    // from 2 to 3, although the backing string goes on with the byte that would complete the
    // letter.
    EXPECT_EQ(DecodeCodePoint(view, pos), kReplacementCharacter);
    EXPECT_EQ(pos, 3u);
    // At the end the step still returns the replacement character but leaves pos alone. The return
    // value therefore can't tell the end from a broken byte, and a loop has to compare pos with
    // the size.
    EXPECT_EQ(DecodeCodePoint(view, pos), kReplacementCharacter);
    EXPECT_EQ(pos, 3u);
}

TEST(Utf8, EncodeRoundTripsEveryLength) {
    // The encoded lengths are 1, 2, 2, 3, 4 and 4 bytes, 16 in all, ending with the highest code
    // point there is.
    const std::u32string text = U"A\u00E9\u0416\u20AC\U0001F600\U0010FFFF";
    const std::string bytes = EncodeUtf8(text);
    EXPECT_EQ(bytes, "A\xC3\xA9\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(DecodeUtf8(bytes), text);
}

TEST(Utf8, EncodeReplacesValuesThatAreNotCodePoints) {
    // D800 is a surrogate and 110000 is one past the maximum, so each becomes EF BF BD. The "a" is
    // a literal of its own because a hex escape would otherwise take it in as another digit.
    EXPECT_EQ(EncodeUtf8(std::u32string{char32_t{0xD800}, U'a', char32_t{0x110000}}), "\xEF\xBF\xBD"
                                                                                      "a"
                                                                                      "\xEF\xBF\xBD");
}

TEST(Utf8, CodePointOffsetOnCyrillic) {
    EXPECT_EQ(CodePointOffset(kPrivet, 0), 0u);
    EXPECT_EQ(CodePointOffset(kPrivet, 1), 2u);
    EXPECT_EQ(CodePointOffset(kPrivet, 5), 10u);
    EXPECT_EQ(CodePointOffset(kPrivet, 6), 12u);
    // An index past the last letter gives the byte size, so callers may ask for more than the text
    // holds.
    EXPECT_EQ(CodePointOffset(kPrivet, 100), 12u);
    // Mixed widths: a, Ж, €, 😀, b.
    const std::string mixed = "a\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80"
                              "b";
    // The first three characters take 1 + 2 + 3 = 6 bytes, and the four of the emoji bring the
    // next offset to 10.
    EXPECT_EQ(CodePointOffset(mixed, 3), 6u);
    EXPECT_EQ(CodePointOffset(mixed, 4), 10u);
}

struct SubstringCase {
    std::size_t start;
    std::size_t count;
    std::u32string expected;
};

TEST(Utf8, SubstringByCodePointsOnCyrillic) {
    const std::string text = EncodeUtf8(U"Привет, мир");
    // The text has 11 code points in 20 bytes. Start 2 with count 3 covers bytes 4 to 10. A start
    // at or past 11 gives an empty result, not an error. With npos as the count, a plain start +
    // count would wrap round from 6 to 5, so the end can't be found by simple addition.
    const SubstringCase cases[] = {
        {0, 1, U"П"},   {0, 6, U"Привет"}, {2, 3, U"иве"},
        {8, 3, U"мир"}, {8, 50, U"мир"},   {6, std::string_view::npos, U", мир"},
        {11, 2, U""},   {40, 2, U""},      {3, 0, U""},
    };
    for (const SubstringCase& c : cases) {
        EXPECT_EQ(SubstringByCodePoints(text, c.start, c.count), EncodeUtf8(c.expected))
            << "start " << c.start << " count " << c.count;
    }
}

TEST(Utf8, SubstringKeepsIllFormedBytesAsWritten) {
    // The typewriter splits the text into a shown head and a hidden tail; together they must give
    // back the original bytes, even where the text is broken.
    const std::string text = "a\xE2\x82z\xD0\x96";
    // The four are a, the cut-off pair E2 82, z and Ж. The pair counts once, so no k in the loop
    // can split it.
    ASSERT_EQ(CountCodePoints(text), 4u);
    for (std::size_t k = 0; k <= 4; ++k) {
        const std::string joined =
            std::string(SubstringByCodePoints(text, 0, k)) + std::string(SubstringByCodePoints(text, k));
        EXPECT_EQ(joined, text) << k;
    }
    EXPECT_EQ(SubstringByCodePoints(text, 1, 1), "\xE2\x82");
}

} // namespace

namespace {

TEST(Utf8, ArbitraryBytesDecodeCountAndSplitConsistently) {
    // Bytes drawn mostly from lead and continuation ranges, so most sequences are broken somewhere.
    std::mt19937 random(1234);
    const unsigned char alphabet[] = {'a',  ' ',  0x80, 0xBF, 0xC2, 0xD0, 0xE0,
                                      0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0x9F};
    // Both bounds of the distribution are inclusive, hence the - 1. sizeof gives the number of
    // elements because each is one byte.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(alphabet) - 1);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        for (std::size_t n = length(random); n > 0; --n) {
            bytes.push_back(static_cast<char>(alphabet[pick(random)]));
        }
        const std::u32string decoded = DecodeUtf8(bytes);
        // This stops the test on a mismatch, since the loop below uses the decoded size as the
        // number of valid cuts.
        ASSERT_EQ(CountCodePoints(bytes), decoded.size()) << round;
        // Re-encoding gives well-formed text that decodes to the same code points.
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(decoded)), decoded) << round;
        for (std::size_t k = 0; k <= decoded.size(); ++k) {
            const std::string_view head = SubstringByCodePoints(bytes, 0, k);
            ASSERT_EQ(head.size(), CodePointOffset(bytes, k));
            ASSERT_EQ(std::string(head) + std::string(SubstringByCodePoints(bytes, k)), bytes);
            // Cutting must not change how the head is read: a broken sequence stays whole on one
            // side, so the head alone still counts k.
            ASSERT_EQ(CountCodePoints(head), k);
        }
    }
}

} // namespace
