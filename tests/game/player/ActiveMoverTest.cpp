// One mover drives the hero at a time, the one of the device used last: the start (touch screen,
// option), fingers, keys, pads and the mouse, and what a hand-over carries (the facing the hero
// shows, runs and shoots, the jumps left, a jump still leaving the ground).
#include "player/ActiveMover.hpp"

#include "platform/core/AppActivity.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/storage/PrefStore.hpp"
#include "player/KeyBoardController.hpp"
#include "player/MobileController.hpp"
#include "support/HeroKit.hpp"
#include "support/TouchKit.hpp"
#include "ui/TouchControlsOption.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

// The level's hero: both movers, the switch, and the fire points that turn with the keys.
json SwitchingHero(float y = 0) {
    HeroParts parts{.y = y};
    parts.components.push_back(TouchMover());
    parts.components.push_back(
        {{"type", "ActiveMover"}, {"touchLayout", "/Touch"}, {"keyboardLayout", "/KeyHints"}});
    parts.children.push_back({{"name", "FirePoints"},
                              {"position", {0.5, 1}},
                              {"components", {{{"type", "Rotate"}}}},
                              {"children", {{{"name", "FirePoint"}}}}});
    return Hero(parts);
}

struct Start {
    bool touchScreen = false;
    bool option = false;
    float heroY = 0;
};

std::unique_ptr<Harness> Level(const Start& start = {}) {
    auto game = std::make_unique<Harness>();
    game->Context().Static<AppActivity>().touchScreen = start.touchScreen;
    if (start.option) {
        ellor::TouchControlsOption::Store(game->Context(), true);
    }
    game->LoadSceneJson(SceneWith({GroundBox("Ground", 0, 0, 60),
                                   PassPlatforms(40, 3, 2),
                                   SwitchingHero(start.heroY),
                                   TouchButtons(),
                                   {{"name", "KeyHints"}}}));
    GiveHeroParameters(*game, "Ellor");
    game->Frames(2);
    return game;
}

ellor::ActiveMover& Switch(Harness& game) {
    return game.Find<ellor::ActiveMover>("Ellor");
}
ellor::KeyBoardController& Keys(Harness& game) {
    return game.Find<ellor::KeyBoardController>("Ellor");
}
ellor::MobileController& Touch(Harness& game) {
    return game.Find<ellor::MobileController>("Ellor");
}
RigidBody& Body(Harness& game) {
    return game.Find<RigidBody>("Ellor");
}

// Which way the player sees the hero face: its mirror times its turn.
int Shown(Harness& game) {
    const Transform& t = game.Object("Ellor").transform;
    return (t.LossyScale().x < 0) != (t.Right().x < 0) ? -1 : 1;
}
// Which way a shot leaves the fire point (a shot flies along its fire point's right).
int Shoots(Harness& game) {
    return game.Object("/Ellor/FirePoints/FirePoint").transform.Right().x < 0 ? -1 : 1;
}

void ExpectDriver(Harness& game, bool touch) {
    EXPECT_EQ(Switch(game).TouchDrives(), touch);
    EXPECT_EQ(Touch(game).Enabled(), touch);
    EXPECT_EQ(Keys(game).Enabled(), !touch);
    EXPECT_EQ(game.Object("/Touch").ActiveSelf(), touch) << "the touch layout";
    EXPECT_EQ(game.Object("/KeyHints").ActiveSelf(), !touch) << "the keyboard's hints";
}

void Lift(Harness& game, int finger, std::string_view button) {
    game.input.PointerUp(finger, CentreOf(game, button));
}

} // namespace

TEST(MoverSwitch, WhoDrivesAtTheStart) {
    struct Case {
        const char* name;
        Start start;
        bool touch;
    };
    const Case cases[] = {
        {"a desktop: the keys", {}, false},
        {"a touch screen: touch", {.touchScreen = true}, true},
        {"the option on: touch", {.option = true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Level(c.start);
        ExpectDriver(*game, c.touch);
        EXPECT_EQ(Shown(*game), 1);
        EXPECT_EQ(Shoots(*game), 1);
    }
}

TEST(MoverSwitch, TheDeviceUsedLastDrives) {
    enum class Use { Finger, Key, PadButton, Stick, Mouse, KeyAndFingerTogether };
    struct Case {
        const char* name;
        Start start;
        Use use;
        bool touchAfter;
    };
    const Case cases[] = {
        {"a finger anywhere hands over to touch", {}, Use::Finger, true},
        {"a key hands back to the keys", {.touchScreen = true}, Use::Key, false},
        {"a pad button does", {.touchScreen = true}, Use::PadButton, false},
        {"the pad's stick does", {.touchScreen = true}, Use::Stick, false},
        {"without the option the mouse is no finger", {}, Use::Mouse, false},
        {"a key and a finger in one frame: touch keeps it", {}, Use::KeyAndFingerTogether, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Level(c.start);
        switch (c.use) {
        case Use::Finger:
            game->input.PointerDown(0, {960, 300});
            break;
        case Use::Key:
            game->input.Tap(Key::K);
            break;
        case Use::PadButton:
            game->input.Add(PadAddedEvent{1});
            game->input.Add(PadButtonDownEvent{1, GamepadButton::X});
            break;
        case Use::Stick:
            game->input.Add(PadAddedEvent{1});
            game->input.Add(PadAxisEvent{1, GamepadAxis::LeftX, 0.8f});
            break;
        case Use::Mouse:
            game->input.MouseDown(0, {960, 300});
            break;
        case Use::KeyAndFingerTogether:
            game->input.Tap(Key::K);
            game->input.PointerDown(0, {960, 300});
            break;
        }
        game->Frame();
        ExpectDriver(*game, c.touchAfter);
    }
}

// The buttons are hidden while the keys drive: the finger that shows them presses none, the next does.
TEST(MoverSwitch, AFingerWhereTheHiddenButtonsAreShowsThemAndTheNextPressActs) {
    auto game = Level();
    const Vec2 right = {320, 1080 - 120}; // the right button's centre on the screen (y down)
    game->input.PointerDown(0, right);
    game->Frame();
    ExpectDriver(*game, true);
    EXPECT_EQ(Touch(*game).speed, 0);
    game->input.PointerUp(0, right);
    game->Frame();
    EXPECT_EQ(CentreOf(*game, "/Touch/Right"), right);
    FingerDownOn(*game, 0, "/Touch/Right");
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, 4);
}

TEST(MoverSwitch, WithTheOptionOnAMouseClickBringsTheButtonsBack) {
    auto game = Level({.option = true});
    game->input.Tap(Key::D);
    game->Frame();
    ExpectDriver(*game, false);
    game->input.MouseDown(0, {960, 300});
    game->Frame();
    ExpectDriver(*game, true);
}

TEST(MoverSwitch, TheOptionChangedWhilePlayingAppliesAtOnce) {
    auto game = Level();
    ellor::TouchControlsOption::Store(game->Context(), true);
    game->Frame();
    ExpectDriver(*game, true);
    ellor::TouchControlsOption::Store(game->Context(), false);
    game->Frame();
    ExpectDriver(*game, false);
}

// Touch, keys, touch again: the hero always shows, runs and shoots the same way, and the jumps
// spent stay spent.
TEST(MoverSwitch, TouchThenKeysThenTouchCarryTheFacingAndTheJumps) {
    auto game = Level({.touchScreen = true});
    ExpectDriver(*game, true);

    // Touch: run left, jump once.
    FingerDownOn(*game, 0, "/Touch/Left");
    game->Frames(5);
    EXPECT_LT(Body(*game).Velocity().x, 0);
    EXPECT_EQ(Shown(*game), -1);
    EXPECT_EQ(Shoots(*game), -1);
    FingerDownOn(*game, 1, "/Touch/Jump");
    game->Frame();
    Lift(*game, 1, "/Touch/Jump");
    Lift(*game, 0, "/Touch/Left");
    game->Frames(3);
    ASSERT_FALSE(Touch(*game).isGrounded);
    ASSERT_EQ(Touch(*game).extraJumps, 1);

    // A key in the air: the keys take over facing left with one jump left.
    game->input.Press(Key::A);
    game->Frame();
    ExpectDriver(*game, false);
    EXPECT_EQ(Shown(*game), -1);
    EXPECT_EQ(Shoots(*game), -1);
    EXPECT_FALSE(Keys(*game).facingRight);
    EXPECT_EQ(Keys(*game).extraJumps, 1) << "carried, not refilled";
    game->Frames(3);
    EXPECT_LT(Body(*game).Velocity().x, 0);
    EXPECT_EQ(Shown(*game), -1) << "running left faces left";
    game->input.Tap(Key::W);
    game->Frame();
    EXPECT_EQ(Keys(*game).extraJumps, 0);
    game->input.Release(Key::A);
    game->input.Press(Key::D);
    game->Frames(20);
    EXPECT_GT(Body(*game).Velocity().x, 0);
    EXPECT_EQ(Shown(*game), 1);
    EXPECT_EQ(Shoots(*game), 1);
    game->input.Release(Key::D);
    game->Frame();
    ASSERT_FALSE(Keys(*game).isGrounded) << "still in the air";

    // A finger in the air: touch takes over facing right with no jump left.
    game->input.PointerDown(0, {960, 300});
    game->Frame();
    ExpectDriver(*game, true);
    EXPECT_EQ(Shown(*game), 1);
    EXPECT_EQ(Shoots(*game), 1);
    EXPECT_EQ(Touch(*game).extraJumps, 0);
    game->input.PointerUp(0, {960, 300});
    FingerDownOn(*game, 0, "/Touch/Jump");
    game->Frame();
    ASSERT_FALSE(Touch(*game).isGrounded);
    EXPECT_NE(Body(*game).Velocity().y, 11) << "no jump was left to press";
    EXPECT_EQ(Touch(*game).extraJumps, 0);
    Lift(*game, 0, "/Touch/Jump");

    // Left by touch, then the keys again: still left.
    FingerDownOn(*game, 0, "/Touch/Left");
    game->Frame();
    EXPECT_EQ(Shown(*game), -1);
    EXPECT_EQ(Shoots(*game), -1);
    Lift(*game, 0, "/Touch/Left");
    game->input.Tap(Key::K);
    game->Frame();
    ExpectDriver(*game, false);
    EXPECT_EQ(Shown(*game), -1);
    EXPECT_EQ(Shoots(*game), -1);
}

// The first press after a hand-over acts on the facing carried across: its turn stays, its jump jumps.
TEST(MoverSwitch, TheFirstPressAfterAHandOverActs) {
    struct Case {
        const char* name;
        bool startTouch;
        std::function<void(Harness&)> press;
        std::function<bool(Harness&)> acted;
    };
    const Case cases[] = {
        {"the keys facing left, then a finger on right: runs and faces right", false,
         [](Harness& g) { FingerDownOn(g, 0, "/Touch/Right"); },
         [](Harness& g) { return Shown(g) == 1 && Shoots(g) == 1 && Touch(g).speed == 4; }},
        {"touch, then Space: the keys jump in that frame", true, [](Harness& g) { g.input.Tap(Key::Space); },
         [](Harness& g) { return Body(g).Velocity().y == 11 && Keys(g).extraJumps == 1; }},
        {"the keys, then a finger on jump: touch jumps", false,
         [](Harness& g) { FingerDownOn(g, 0, "/Touch/Jump"); },
         [](Harness& g) { return Body(g).Velocity().y == 11 && Touch(g).extraJumps == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Level({.touchScreen = c.startTouch});
        if (!c.startTouch) {
            // Face left with the keys, then show the buttons with a finger.
            game->input.Press(Key::A);
            game->Frames(10);
            game->input.Release(Key::A);
            game->Frames(30);
            ASSERT_EQ(Shown(*game), -1);
            game->input.PointerDown(5, {960, 300});
            game->Frame();
            game->input.PointerUp(5, {960, 300});
            game->Frame();
            ASSERT_EQ(Shown(*game), -1);
            ASSERT_EQ(Shoots(*game), -1);
        }
        c.press(*game);
        game->Frame();
        EXPECT_TRUE(c.acted(*game));
    }
}

// A jump made just before the hand-over has not left the ground yet: the other mover must not refill it.
TEST(MoverSwitch, AJumpLeavingTheGroundIsNotRefilledByTheOtherMover) {
    auto game = Level();
    game->input.Tap(Key::Space);
    game->Frame(0.001f); // the jump, and no physics step yet
    ASSERT_EQ(Keys(*game).extraJumps, 1);
    game->input.PointerDown(0, {960, 300});
    game->Frame(0.001f); // handed over, still no physics step
    ExpectDriver(*game, true);
    game->Frames(4);
    EXPECT_EQ(Touch(*game).extraJumps, 1);
}
