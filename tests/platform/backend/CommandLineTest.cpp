/*
 * Checks how the game's arguments become launch options, without starting the game. Each test
 * hands a list of arguments to the parser and looks at the outcome (run, help or error), the
 * options read and the exit code that follows from the outcome. Options not given stay unset
 * rather than taking a default, so the tests tell "not asked for" from "asked for as false". Bad
 * input is checked by a part of its message, so the rest of the wording may change.
 */
#include "platform/core/LaunchOptions.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Takes the arguments without the program name, which only the argc and argv form has to skip.
ParsedCommandLine Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(args);
}

// Arguments that must be refused, with a piece of text the message has to contain.
struct BadCase {
    std::vector<std::string_view> args;
    const char* messagePart;
};

TEST(CommandLine, NoArgumentsRunsTheFirstSceneInAWindow) {
    const auto parsed = Parse({});
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run);
    EXPECT_FALSE(parsed.options.scene);
    EXPECT_FALSE(parsed.options.headless);
    EXPECT_FALSE(parsed.options.frames);
    EXPECT_FALSE(parsed.options.fullscreen) << "the window keeps the mode it had last";
    EXPECT_EQ(parsed.ExitCode(), 0);
}

TEST(CommandLine, WindowedAndFullscreenChooseTheModeAndMayBeRepeated) {
    // fullscreen has three states: unset, false and true. Comparing with false fails for an unset
    // value too, so this proves that --windowed was read and not merely that full screen is off.
    EXPECT_EQ(Parse({"--windowed"}).options.fullscreen, false);
    EXPECT_EQ(Parse({"--fullscreen"}).options.fullscreen, true);
    EXPECT_EQ(Parse({"--windowed", "--windowed"}).options.fullscreen, false);
    EXPECT_NE(UsageText("ellor").find("--windowed"), std::string::npos);
}

TEST(CommandLine, EveryOptionIsRead) {
    const auto parsed =
        Parse({"--scene", "3", "--headless", "--frames", "120", "--screenshot", "out.png", "--record",
               "run.json", "--prefs", "/tmp/p", "--lang", "ru", "--fullscreen", "--assets", "/a"});
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run) << parsed.message;
    const auto& o = parsed.options;
    ASSERT_TRUE(o.scene);
    // A scene given as a whole number fills index; any other text fills name and leaves index
    // unset, as the next tests show.
    EXPECT_EQ(o.scene->index, 3);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(o.record, std::filesystem::path("run.json"));
    EXPECT_FALSE(o.replay);
    EXPECT_EQ(o.prefs, std::filesystem::path("/tmp/p"));
    EXPECT_EQ(o.language, "ru");
    EXPECT_EQ(o.fullscreen, true);
    EXPECT_EQ(o.assets, std::filesystem::path("/a"));
}

TEST(CommandLine, ValuesMayFollowAnEqualsSign) {
    const auto parsed = Parse({"--frames=5", "--scene=Showcase", "--replay=r.json", "--lang=en"});
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run) << parsed.message;
    EXPECT_EQ(parsed.options.frames, 5);
    ASSERT_TRUE(parsed.options.scene);
    EXPECT_FALSE(parsed.options.scene->index);
    EXPECT_EQ(parsed.options.scene->name, "Showcase");
    EXPECT_EQ(parsed.options.replay, std::filesystem::path("r.json"));
    EXPECT_EQ(parsed.options.language, "en");
}

TEST(CommandLine, ASceneNameThatStartsWithADigitIsAName) {
    const auto parsed = Parse({"--scene", "2nd"});
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run);
    EXPECT_FALSE(parsed.options.scene->index);
    EXPECT_EQ(parsed.options.scene->name, "2nd");
}

// A valid option before --help does not turn the outcome into a run.
TEST(CommandLine, HelpWinsAndExitsCleanly) {
    const auto parsed = Parse({"--frames", "3", "--help"});
    EXPECT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Help);
    EXPECT_EQ(parsed.ExitCode(), 0);
    EXPECT_NE(UsageText("ellor").find("--screenshot"), std::string::npos);
}

TEST(CommandLine, BadArgumentsNameTheProblemAndExitWithTwo) {
    // An empty value, as in "--scene=", counts as a missing one. "-1" after --scene is taken as
    // its value, so the complaint is about the sign and not about a missing value. 99999999999999
    // does not fit a 32-bit int and gets the same message as zero. The two window modes exclude
    // each other in either order, though repeating one of them is allowed.
    const BadCase cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "not a positive number"},
        {{"--frames", "-4"}, "not a positive number"},
        {{"--frames", "ten"}, "not a positive number"},
        {{"--frames", "99999999999999"}, "not a positive number"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene="}, "--scene needs a value"},
        {{"--scene", "-1"}, "negative"},
        {{"--lang", "de"}, "not a language of the game"},
        {{"--headless=yes"}, "takes no value"},
        {{"--window"}, "unknown option \"--window\""},
        {{"level3"}, "unexpected argument \"level3\""},
        {{"-h"}, "unexpected argument \"-h\""},
        {{"--record", "a.json", "--replay", "b.json"}, "cannot be used together"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--fullscreen", "--windowed"}, "--fullscreen and --windowed cannot be used together"},
        {{"--windowed", "--fullscreen"}, "--fullscreen and --windowed cannot be used together"},
        {{"--windowed=1"}, "takes no value"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.args);
        std::string joined;
        // The arguments joined into one line, only to label a failure.
        for (auto a : c.args) {
            joined += std::string(a) + " ";
        }
        EXPECT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Error) << joined;
        EXPECT_EQ(parsed.ExitCode(), 2) << joined;
        EXPECT_NE(parsed.message.find(c.messagePart), std::string::npos) << joined << "-> " << parsed.message;
    }
}

TEST(CommandLine, ArgvSkipsTheProgramName) {
    const char* argv[] = {"ellor", "--headless", "--frames", "2"};
    // The count of 4 includes the program name; were it not skipped, "ellor" would be refused as
    // an unexpected argument.
    const auto parsed = ParseCommandLine(4, argv);
    ASSERT_EQ(parsed.outcome, ParsedCommandLine::Outcome::Run) << parsed.message;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(parsed.options.frames, 2);
}

} // namespace
