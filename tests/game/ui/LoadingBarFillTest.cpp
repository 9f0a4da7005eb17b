// The loading screen's bar driver: each time the screen is shown the bar rises from 0 and ends at
// exactly 0.9, the value the loading-screen protocol waits for, in real time even when paused.
#include "ui/LoadingBarFill.hpp"

#include "platform/core/Clock.hpp"
#include "platform/ui/Slider.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {
// The slider starts at 0.3, neither end of the bar's rise, so the tests can tell an untouched bar
// from one that was reset to 0.
constexpr const char* kScreen = R"({"format":1,"objects":[{"name":"LoadingScreen","active":false,"children":[
    {"name":"Bar","components":[{"type":"Slider","value":0.3},{"type":"LoadingBarFill","seconds":1}]}]}]})";

Slider& Bar(Harness& game) {
    return game.Find<Slider>("/LoadingScreen/Bar");
}
} // namespace

TEST(LoadingBarFill, TheBarRisesFromZeroToExactlyNineTenthsWhenTheScreenIsShown) {
    Harness game(kScreen);
    game.Frames(10);
    EXPECT_FLOAT_EQ(Bar(game).Value(), 0.3f); // hidden: untouched
    game.Object("/LoadingScreen").SetActive(true);
    EXPECT_EQ(Bar(game).Value(), 0.0f);
    float previous = 0;
    // At 60 frames a second these 50 frames take about 0.83 s of the 1 s rise, so the bar must
    // still be below 0.9. The 15 frames after them bring the time to about 1.08 s, past the end,
    // and the last 30 check that the bar then holds.
    for (int frame = 0; frame < 50; ++frame) {
        game.Frame();
        EXPECT_GE(Bar(game).Value(), previous);
        EXPECT_LT(Bar(game).Value(), 0.9f);
        previous = Bar(game).Value();
    }
    EXPECT_GT(previous, 0.6f);
    game.Frames(15);
    EXPECT_EQ(Bar(game).Value(), 0.9f);
    game.Frames(30);
    EXPECT_EQ(Bar(game).Value(), 0.9f);
}

TEST(LoadingBarFill, ShowingTheScreenAgainStartsAgainAndAPausedClockDoesNotStallIt) {
    Harness game(kScreen);
    game.Object("/LoadingScreen").SetActive(true);
    game.Frames(70);
    ASSERT_EQ(Bar(game).Value(), 0.9f);
    game.Object("/LoadingScreen").SetActive(false);
    game.Context().clock.SetTimeScale(0);
    game.Object("/LoadingScreen").SetActive(true);
    EXPECT_EQ(Bar(game).Value(), 0.0f);
    game.Frames(70);
    EXPECT_EQ(Bar(game).Value(), 0.9f);
}

TEST(LoadingBarFill, ABarThatCannotShowNineTenthsIsReported) {
    // With whole numbers only, the slider can hold 0 or 1 but not 0.9. The fill time of 0.1 s is
    // over well within 20 frames, and a log size of exactly one shows that the report is not
    // repeated every frame.
    Harness game(R"({"format":1,"objects":[{"name":"Bar","components":[
        {"type":"Slider","wholeNumbers":true,"maxValue":10},{"type":"LoadingBarFill","seconds":0.1}]}]})");
    game.Frames(20);
    ASSERT_EQ(game.EngineLog().size(), 1u);
    EXPECT_NE(game.EngineLog()[0].find("cannot show 0.9"), std::string::npos) << game.EngineLog()[0];
}
