/*
 * Checks the small helpers for random draws, text formatting, integer parsing, logging and
 * colours, each by plain calls with known results. The random tests use fixed seeds, so a run that
 * passes will pass again. The log test reads its lines back through a sink kept in memory, and the
 * other tests share no state with it or with each other.
 */
#include "platform/base/Color.hpp"
#include "platform/base/Format.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Random.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;

TEST(Random, SameSeedSameDraws) {
    Random a(42);
    Random b(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        EXPECT_EQ(a.Range(0.1f, 2.0f), b.Range(0.1f, 2.0f));
    }
    // Another seed must give another sequence. Over 1000 values, 100 pairs agree by chance about
    // 0.1 times, so fewer than 10 leaves ample room.
    Random c(43);
    int same = 0;
    for (int i = 0; i < 100; ++i) {
        same += a.Range(0, 1000) == c.Range(0, 1000) ? 1 : 0;
    }
    EXPECT_LT(same, 10);
}

TEST(Random, IntRangesAreHalfOpenAndEmptyRangesGiveTheMinimum) {
    Random r(7);
    bool sawLow = false;
    bool sawHigh = false;
    // With 101 possible values, 2000 draws miss a given end with a chance of only a few in a
    // billion.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(0, 101);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        sawLow |= v == 0;
        sawHigh |= v == 100;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.Range(5, 5), 5);
    // A maximum below the minimum counts as an empty range too and gives the minimum.
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(-3, -2), -3);
}

TEST(Random, FloatRangesAreClosed) {
    Random r(9);
    for (int i = 0; i < 2000; ++i) {
        const float v = r.Range(0.1f, 0.4f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.4f);
    }
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ScriptedDrawsComeFirst) {
    Random r(1);
    // Queued integers come back in the order they were queued, here 70 and then 91, in place of
    // generated ones.
    r.QueueInt(70);
    r.QueueInt(91);
    r.QueueFloat(0.25f);
    EXPECT_EQ(r.Range(0, 101), 70);
    EXPECT_EQ(r.Range(0, 101), 91);
    EXPECT_EQ(r.Range(0.0f, 1.0f), 0.25f);
}

TEST(Format, PlaceholdersAndBooleans) {
    struct Case {
        std::string got, expected;
    };
    // Arguments are picked by index, not by position. A placeholder with no matching argument, a
    // name in braces or a lone brace stays in the text as it is.
    const Case cases[] = {
        {Format("indexLastOpenedLevel = {0}", 3), "indexLastOpenedLevel = 3"},
        {Format("isLastOpenedLevel = {0}", true), "isLastOpenedLevel = True"},
        {Format("{0}", false), "False"},
        {Format("{1}-{0}", "a", "b"), "b-a"},
        {Format("{2} {x} {", 1), "{2} {x} {"},
        {Format("<color=blue>--- Load ---</color>"), "<color=blue>--- Load ---</color>"},
        {Format("{0}", 2.5f), "2.5"},
        {Format("{0}", 4.0f), "4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(Format, ParseInt) {
    int v = 0;
    EXPECT_TRUE(ParseInt("42", v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(ParseInt("-7", v));
    EXPECT_EQ(v, -7);
    EXPECT_FALSE(ParseInt("", v));
    // The whole text must be a number, so digits followed by a letter are refused, as is a value
    // too large for an int.
    EXPECT_FALSE(ParseInt("4x", v));
    EXPECT_FALSE(ParseInt("99999999999", v));
}

TEST(Log, GameLinesAndDiagnosticsStayApartAndOnceMeansOnce) {
    auto sink = std::make_shared<MemoryLogSink>();
    Log log(sink);
    log.Game("<color=yellow>--- CheckCurrentLevel ---</color>");
    log.Warning("something mended");
    log.WarningOnce("k", "only once");
    // The key "k" has been used already, so this second call adds no line.
    log.WarningOnce("k", "only once");
    EXPECT_EQ(sink->Lines(LogChannel::Game),
              (std::vector<std::string>{"<color=yellow>--- CheckCurrentLevel ---</color>"}));
    EXPECT_EQ(sink->Lines(LogChannel::Engine), (std::vector<std::string>{"something mended", "only once"}));
}

TEST(Color, HexForms) {
    // Six digits give a colour and eight add alpha; the leading # may be left out. Five digits or
    // a non-hex letter give no colour at all.
    EXPECT_EQ(Color::FromHex("#ff0000")->R8(), 255);
    EXPECT_EQ(Color::FromHex("#00000000")->A8(), 0);
    EXPECT_EQ(Color::FromHex("3fb8a6")->G8(), 0xb8);
    EXPECT_FALSE(Color::FromHex("#12345"));
    EXPECT_FALSE(Color::FromHex("#gg0000"));
}
