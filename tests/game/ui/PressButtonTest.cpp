// The held-to-repeat button, bound as the touch attack buttons are (to a staff attack's
// ShootButtonDown): it acts on every frame while any finger holds it, stops when the last one lifts
// wherever that is, and waits while the game is paused.
#include "ui/PressButton.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "support/HeroKit.hpp"
#include "support/TouchKit.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

// The hero with the Poison staff's basic shot (cooldown `timeRate`, shots named "Bolt"), and one
// held-to-repeat button "/Buttons/Attack" firing it.
std::unique_ptr<Harness> Armed(float timeRate) {
    auto game = std::make_unique<Harness>();
    game->Context().Assets().AddTemplate("test/shot", json{{"name", "Bolt"}});
    HeroParts parts;
    parts.components = {{{"type", "Weapon"},
                         {"timeRate", timeRate},
                         {"firePoint", "FirePoint"},
                         {"bullet", "test/shot"},
                         {"shoot", "Audio/Shot"}}};
    parts.audio = {Sound("Shot", "shot_poison")};
    parts.children = {{{"name", "FirePoint"}, {"position", {0.6, 1}}}};
    const json press = {{"type", "PressButton"},
                        {"OnPressed", {SceneCall("/Ellor", "Weapon", "ShootButtonDown")}}};
    game->LoadSceneJson(
        SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), Hero(parts),
                   ScreenCanvas("Buttons", {ScreenButton("Attack", 1700, 150, press),
                                            ScreenButton("Elsewhere", 900, 150, PointerCalls(json::array()))})}));
    GiveHeroParameters(*game, "Ellor");
    game->Frames(2);
    return game;
}

int Shots(const Harness& game) {
    return CountObjects(game, "Bolt");
}
ellor::PressButton& Button(Harness& game) {
    return game.Find<ellor::PressButton>("/Buttons/Attack");
}

} // namespace

TEST(PressButton, ActsOnEveryFrameWhileHeldAndNeverAfter) {
    auto game = Armed(0); // no cooldown: a shot each frame
    FingerDownOn(*game, 0, "/Buttons/Attack");
    game->Frame();
    EXPECT_TRUE(Button(*game)._isPressed);
    EXPECT_EQ(Shots(*game), 1) << "the frame of the press already acts";
    game->Frames(4);
    EXPECT_EQ(Shots(*game), 5);
    game->input.PointerUp(0, CentreOf(*game, "/Buttons/Attack"));
    game->Frame();
    EXPECT_FALSE(Button(*game)._isPressed);
    game->Frames(5);
    EXPECT_EQ(Shots(*game), 5);
}

TEST(PressButton, AHeldAttackFiresAgainAsSoonAsItsCooldownAllows) {
    auto game = Armed(0.5f);
    FingerDownOn(*game, 0, "/Buttons/Attack");
    game->RunFor(1.2f);
    EXPECT_EQ(Shots(*game), 3) << "at 0, after 0.5 s and after 1 s";
}

TEST(PressButton, HeldByTwoFingersUntilBothLift) {
    auto game = Armed(0);
    FingerDownOn(*game, 0, "/Buttons/Attack");
    game->Frame();
    FingerDownOn(*game, 1, "/Buttons/Attack");
    game->Frame();
    game->input.PointerUp(0, CentreOf(*game, "/Buttons/Attack"));
    game->Frame();
    EXPECT_TRUE(Button(*game)._isPressed) << "the second finger still holds it";
    game->input.PointerUp(1, CentreOf(*game, "/Buttons/Attack"));
    game->Frame();
    EXPECT_FALSE(Button(*game)._isPressed);
}

// The release reaches the button wherever the finger lifts: slid onto another button, off every
// button, or with the button hidden meanwhile.
TEST(PressButton, AFingerSlidOffStillLetsGo) {
    enum class End { OnAnotherButton, OnNothing, ButtonHidden };
    for (End end : {End::OnAnotherButton, End::OnNothing, End::ButtonHidden}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto game = Armed(0);
        FingerDownOn(*game, 0, "/Buttons/Attack");
        game->Frame();
        Vec2 lift = {300, 300};
        if (end == End::OnAnotherButton) {
            lift = CentreOf(*game, "/Buttons/Elsewhere");
        }
        game->input.PointerMove(0, lift);
        game->Frame();
        EXPECT_TRUE(Button(*game)._isPressed) << "held while the finger slides";
        if (end == End::ButtonHidden) {
            game->Object("/Buttons/Attack").SetActive(false);
            game->Frame();
        }
        game->input.PointerUp(0, lift);
        game->Frame();
        EXPECT_FALSE(Button(*game)._isPressed);
        if (end == End::ButtonHidden) {
            game->Object("/Buttons/Attack").SetActive(true);
        }
        const int shots = Shots(*game);
        game->Frames(3);
        EXPECT_EQ(Shots(*game), shots);
    }
}

// Mend: a button held while the pause menu is up fired behind it.
TEST(PressButton, WaitsWhileTheGameIsPaused) {
    auto game = Armed(0.5f);
    game->Context().clock.SetTimeScale(0);
    FingerDownOn(*game, 0, "/Buttons/Attack");
    game->Frames(10);
    EXPECT_TRUE(Button(*game)._isPressed);
    EXPECT_EQ(Shots(*game), 0);
    game->Context().clock.SetTimeScale(1);
    game->Frame();
    EXPECT_EQ(Shots(*game), 1) << "still held: it acts once the game goes on";
}
