// The showcase scene played through the headless harness with injected keys, doing what its own hint
// says: the open widget panel keeps game keys from jumping the figure until Escape closes the panel;
// then it runs, jumps and lands, waves with its sound on Q, plays a sound on E and Tab opens the
// panel again, all without a line in the log.
#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/showcase/ShowcaseWalker.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(ShowcasePlay, EveryKeyOfTheHintDoesWhatItSaysOnceThePanelIsClosed) {
    Harness game;
    game.LoadSceneFile("scenes/showcase.json");
    game.RunFor(1.0f); // let the figure settle on the ground
    SceneObject& hero = game.Object("Ellor");
    auto& walker = game.Find<ShowcaseWalker>("Ellor");
    ASSERT_TRUE(walker.Grounded());
    const Vec3 start = hero.transform.Position();

    game.input.Press(Key::D);
    game.RunFor(0.5f);
    game.input.Release(Key::D);
    game.Frame();
    EXPECT_GT(hero.transform.Position().x, start.x + 1.0f);
    EXPECT_GT(game.Object("Model").transform.LocalScale().x, 0.0f) << "faces its motion";

    const float groundY = hero.transform.Position().y;
    game.input.Press(Key::Space);
    game.RunFor(0.2f);
    game.input.Release(Key::Space);
    EXPECT_NEAR(hero.transform.Position().y, groundY, 0.05f) << "the menu panel has the keys";

    game.input.Tap(Key::Escape);
    game.Frame();
    EXPECT_FALSE(game.GetScene().FindPath("/AllCanvas/Widgets")->ActiveSelf());
    game.Frame();
    game.input.Press(Key::Space);
    game.RunFor(0.25f);
    game.input.Release(Key::Space);
    EXPECT_GT(hero.transform.Position().y, groundY + 0.5f);
    EXPECT_EQ(game.Find<Animator>("Model").CurrentStateName(), "Jump");

    game.RunFor(2.0f);
    EXPECT_TRUE(walker.Grounded());
    EXPECT_NEAR(hero.transform.Position().y, groundY, 0.05f);

    const auto& waveSound = game.Find<AudioSource>("Model");
    game.input.Tap(Key::Q);
    game.Frame();
    EXPECT_EQ(game.Find<Animator>("Model").CurrentStateName(), "Wave");
    EXPECT_TRUE(game.RunUntil([&] { return waveSound.IsPlaying(); }, 60)) << "the wave plays its sound";

    const auto& coinSound = game.Find<AudioSource>("Coin");
    EXPECT_FALSE(coinSound.IsPlaying());
    game.input.Tap(Key::E);
    game.Frame();
    EXPECT_TRUE(coinSound.IsPlaying());

    game.input.Tap(Key::Tab);
    game.Frame();
    EXPECT_TRUE(game.GetScene().FindPath("/AllCanvas/Widgets")->ActiveSelf());
    game.RunFor(1.0f);
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}
