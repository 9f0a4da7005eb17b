// Level 1's story as a player meets it: the level opens on the story over its own shot with the
// hero away, and whatever looks the hero up when it starts (the death pit) or walks about (the
// enemies) waits until the hero is there. Every way to skip (Enter, Esc, the pad's A, a tap on the
// skip control) hands the level to a hero who can move at once; the actors follow 3 s later. Then
// Dreamwin speaks and is struck down.
#include "LevelStart.hpp"
#include "enemies/Walker.hpp"
#include "game/support/IntroSkip.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/physics/PolygonCollider.hpp"
#include "platform/render/CameraDirector.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Text.hpp"
#include "story/TextWriter.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"
#include "support/ScreenPointer.hpp"
#include "world/Die.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

struct SkipCase {
    std::string name;
    std::function<void(Harness&)> skip;
};

void PressKey(Harness& game, Key key) {
    game.input.Tap(key);
    game.Frame();
}

void PadA(Harness& game) {
    game.input.Add(PadButtonDownEvent{0, GamepadButton::A});
    game.input.Add(PadButtonUpEvent{0, GamepadButton::A});
    game.Frame();
}

void Tap(Harness& game) {
    const Vec2 at = BoxOf(game, "/IntroRig/Panel/SkipBar/Skip").Centre();
    game.input.PointerDown(0, at);
    game.Frame();
    game.input.PointerUp(0, at);
    game.Frame();
}

class IntroSkip : public ::testing::TestWithParam<SkipCase> {};

// Before the skip: the story shows over the intro's shot, the hero and its canvas are away and
// nothing that needs the hero is running. After it: the hero runs on the first key, the level's
// camera follows it, and 3 s later the pit knows the hero and the enemies are out.
TEST_P(IntroSkip, HandsTheLevelToAHeroWhoMovesAtOnce) {
    Harness game;
    StartAsCommandLine(game, 1);
    game.RunFor(2.0f);
    ellor::IntroCam* intro = ellor::testing::IntroOf(game);
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(game.Object("/IntroRig/Panel").ActiveSelf());
    EXPECT_FALSE(game.Find<Text>("/IntroRig/Panel/Story").GetText().empty());
    EXPECT_FALSE(game.Object("/Ellor").ActiveSelf());
    EXPECT_FALSE(game.Object("/AllCanvas").ActiveSelf());
    EXPECT_EQ(CameraDirectorState::Of(game.GetScene()).Live()->Object().name, "IntroShot");
    const auto pits = game.GetScene().FindAll<ellor::Die>(true);
    const auto walkers = game.GetScene().FindAll<ellor::Walker>(true);
    ASSERT_FALSE(pits.empty());
    ASSERT_FALSE(walkers.empty());
    for (const auto& pit : pits) {
        EXPECT_FALSE(pit->Object().ActiveInHierarchy()) << pit->Object().Path() << " runs without the hero";
    }
    for (const auto& walker : walkers) {
        EXPECT_FALSE(walker->Object().ActiveInHierarchy())
            << walker->Object().Path() << " walks during the story";
    }

    GetParam().skip(game);
    ASSERT_TRUE(intro->Ended());
    EXPECT_TRUE(game.Object("/Ellor").ActiveSelf());
    EXPECT_TRUE(game.Object("/AllCanvas").ActiveSelf());
    const float startX = game.Object("/Ellor").transform.Position().x;
    game.input.Press(Key::D);
    game.RunFor(0.6f);
    game.input.Release(Key::D);
    game.Frame();
    EXPECT_GT(game.Object("/Ellor").transform.Position().x, startX + 1.0f) << "the hero does not run";
    EXPECT_EQ(CameraDirectorState::Of(game.GetScene()).Live()->Object().name, "FollowCam");

    game.RunFor(ellor::IntroCam::kActorsDelaySeconds);
    EXPECT_FALSE(game.Object("/IntroRig/Panel").ActiveSelf());
    for (const auto& pit : pits) {
        EXPECT_EQ(pit->target.Get(), &game.Object("/Ellor")) << pit->Object().Path();
    }
    for (const auto& walker : walkers) {
        EXPECT_TRUE(walker->Object().ActiveInHierarchy()) << walker->Object().Path();
    }
    for (const auto& line : game.EngineLog()) {
        if (line.find("--scene") == std::string::npos) {
            ADD_FAILURE() << "engine log: " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, IntroSkip,
                         ::testing::Values(SkipCase{"Enter", [](Harness& g) { PressKey(g, Key::Enter); }},
                                           SkipCase{"Escape", [](Harness& g) { PressKey(g, Key::Escape); }},
                                           SkipCase{"PadA", PadA}, SkipCase{"Tap", Tap}),
                         NameOfCase{});

} // namespace

namespace {

// In level 1 as shipped: the hero meets Dreamwin, its words are typed, and the shots released 6 s
// later really reach it: it falls (with its cry), its outline switched off, and the shots end just
// past it, over the head of a hero standing beneath.
TEST(Dreamwin, SpeaksWhenTheHeroComesAndFallsToTheShotsReleasedAfter) {
    Harness game;
    StartPastTheIntro(game, 1);
    auto& spirit = game.Find<Animator>("/Dreamwin/Spirit");
    auto& cry = game.Find<AudioSource>("/Dreamwin/Spirit");
    EXPECT_FALSE(game.Object("/Dreamwin/Speech").ActiveSelf());
    game.input.Press(Key::D);
    ASSERT_TRUE(game.RunUntil([&] { return game.Object("/Dreamwin/Speech").ActiveSelf(); }, 180))
        << "the hero's way leads through Dreamwin's zone";
    game.input.Release(Key::D);
    game.RunFor(0.5f);
    EXPECT_EQ(spirit.CurrentStateName(), "Hover");
    ASSERT_TRUE(game.RunUntil([&] { return spirit.CurrentStateName() == "Death"; }, 60 * 9))
        << "the shots never reach Dreamwin";
    EXPECT_FALSE(game.Find<PolygonCollider>("/Dreamwin/Spirit/Outline").Enabled());
    game.Frames(3);
    EXPECT_EQ(Plays(game, cry), 1);
    EXPECT_FALSE(game.Object("/AllCanvas/MobileCanvas/PoisonPanel").ActiveSelf()) << "the hero was poisoned";
    EXPECT_EQ(game.Find<ellor::TextWriter>("/Dreamwin/Speech").textToWrite.rfind("Ellor, wait", 0), 0u);
    game.RunFor(2.5f);
    EXPECT_EQ(CountObjects(game, "Shot1") + CountObjects(game, "Shot2"), 0)
        << "the shots end just past Dreamwin";
}

} // namespace
