// The showcase scene played through the headless harness with injected keys: the figure runs, the
// open widget panel keeps game keys from jumping it until Escape closes the panel, then it jumps
// and lands again.
#include "platform/animator/Animator.hpp"
#include "platform/showcase/ShowcaseWalker.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

TEST(ShowcasePlay, TheFigureRunsJumpsOnceThePanelIsClosedAndLands) {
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
    EXPECT_TRUE(game.EngineLog().empty()) << ::testing::PrintToString(game.EngineLog());
}
