// The hero's touch movement in small scenes: each button method, the lock, jumps, water, ledges and
// mushrooms by touch, and the mends (a direction still held takes over again, two fingers on jump
// in one frame jump once), the last through real buttons pressed by injected fingers.
#include "player/MobileController.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/KeyBoardController.hpp"
#include "support/HeroKit.hpp"
#include "support/TouchKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::MobileController;
using nlohmann::json;

namespace {

// The tests compare the vertical velocity with this by exact equality, so it has to be read before
// gravity has changed it.
constexpr float kJumpForce = 11;

// The touch mover drives alone: the keyboard's is there for its lock only.
json TouchHero(HeroParts parts = {}, const json& touch = json::object()) {
    // Parts is a copy, so switching the keyboard off here does not reach the caller's HeroParts.
    // The component itself must stay on the hero, since Keys() finds it there to set the lock.
    parts.keyboard["enabled"] = false;
    parts.components.push_back(TouchMover(touch));
    return Hero(parts);
}

// No frame is run here. Each test picks its own mix of Frames and PhysicsTicks, because several of
// them check what one of the two does without the other.
std::unique_ptr<Harness> Start(std::initializer_list<json> objects) {
    auto game = std::make_unique<Harness>(SceneWith(objects));
    GiveHeroParameters(*game, "Ellor");
    return game;
}

// The ledges stand at x = 30, away from the hero at 0. They are there so a test can see whether a
// down press switched them off, not to be stood on.
std::unique_ptr<Harness> OnFlatGround(const HeroParts& hero = {}, const json& touch = json::object()) {
    return Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), TouchHero(hero, touch)});
}

MobileController& Touch(Harness& game) {
    return game.Find<MobileController>("Ellor");
}
ellor::KeyBoardController& Keys(Harness& game) {
    return game.Find<ellor::KeyBoardController>("Ellor");
}
RigidBody& Body(Harness& game) {
    return game.Find<RigidBody>("Ellor");
}
Animator& Anim(Harness& game) {
    return game.Find<Animator>("Ellor");
}
AudioSource& JumpSound(Harness& game) {
    return game.Find<AudioSource>("/Ellor/Audio/Jump");
}
// Which way the hero's rotation turns it: +1 right, -1 left.
int Facing(Harness& game) {
    return game.Object("Ellor").transform.Right().x >= 0 ? 1 : -1;
}
// This is a jump in position, not a movement. The zones and ground at the new place take effect
// when physics next runs, so callers follow it with a tick or with frames before they check
// anything.
void MoveHeroTo(Harness& game, float x, float y) {
    game.Object("Ellor").transform.SetPosition(Vec3(x, y, 0));
}

} // namespace

// The scene asks for a speed of 3, yet the mover must read 0 before a frame has run. The ticks
// afterwards show that the 3 does not reach the body later either.
TEST(TouchMovement, TheMoverStartsStillWhateverTheSceneHolds) {
    auto game = OnFlatGround({}, {{"speed", 3}});
    EXPECT_EQ(Touch(*game).speed, 0);
    EXPECT_EQ(Touch(*game).extraJumps, 2);
    game->PhysicsTicks(3);
    EXPECT_NEAR(Body(*game).Velocity().x, 0, 1e-4f);
}

// Speed is signed: 4 is right, -4 is left, and the last press wins. With right and then left the
// hero goes from 4 straight to -4 without a release in between. Up stands for a release of
// whichever button is held.
TEST(TouchMovement, DirectionButtonsRunAtTheFixedSpeedAndTurnTheHero) {
    enum class Press { Left, Right, Up };
    struct Case {
        const char* name;
        std::vector<Press> presses;
        float speed;
        int facing;
    };
    const Case cases[] = {
        {"right runs right", {Press::Right}, 4, 1},
        {"left runs left and turns a half turn", {Press::Left}, -4, -1},
        {"right held, then left: the other way at once", {Press::Right, Press::Left}, -4, -1},
        {"left held, then right", {Press::Left, Press::Right}, 4, 1},
        {"left twice is left", {Press::Left, Press::Left}, -4, -1},
        {"a release stops and keeps the facing", {Press::Left, Press::Up}, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = OnFlatGround();
        game->Frames(2);
        for (Press p : c.presses) {
            if (p == Press::Left) {
                Touch(*game).OnLeftButtonDown();
            } else if (p == Press::Right) {
                Touch(*game).OnRightButtonDown();
            } else {
                Touch(*game).OnButtonUp();
            }
        }
        // Speed and facing change inside the button call itself, so they are checked before
        // physics runs. The body's velocity and the Walk flag are checked after the ticks that
        // carry the speed over.
        EXPECT_EQ(Touch(*game).speed, c.speed);
        EXPECT_EQ(Facing(*game), c.facing);
        game->PhysicsTicks(2);
        EXPECT_NEAR(Body(*game).Velocity().x, c.speed, 1e-4f);
        EXPECT_EQ(Anim(*game).GetBool("Walk"), c.speed != 0);
        EXPECT_EQ(game->Object("Ellor").transform.LocalScale().x, 1.0f) << "touch never mirrors";
    }
}

// The hero starts at y = 4, well above the ground. The physics step sets Walk from the held
// direction, and the frame's own update then clears it and raises Jump, so the two must be run
// apart to see each effect.
TEST(TouchMovement, InTheAirAHeldDirectionWalksInPhysicsAndNotInFrames) {
    auto game = OnFlatGround({.y = 4});
    Touch(*game).OnRightButtonDown();
    game->PhysicsTicks(1);
    EXPECT_TRUE(Anim(*game).GetBool("Walk"));
    // Cleared so that the check at the end can be met only by a trigger raised during the frame
    // that follows.
    Anim(*game).ResetTrigger("Jump");
    game->Frame(0.001f); // a frame with no physics step
    EXPECT_FALSE(Anim(*game).GetBool("Walk"));
    EXPECT_TRUE(Anim(*game).IsTriggerSet("Jump"));
}

TEST(TouchMovement, WhileDeadPressesDoNothingButAReleaseStillStops) {
    auto game = OnFlatGround();
    game->Frames(3);
    // Right is pressed before the lock goes on, so there is a running speed of 4 for the refused
    // left press to leave alone and for the release to bring to 0.
    Touch(*game).OnRightButtonDown();
    Keys(*game)._blockAllMove = true;
    Touch(*game).OnLeftButtonDown();
    EXPECT_EQ(Touch(*game).speed, 4) << "the turn was refused";
    EXPECT_EQ(Facing(*game), 1);
    Touch(*game).OnButtonUp();
    EXPECT_EQ(Touch(*game).speed, 0);

    // The play count is cumulative, so it is noted first and compared afterwards. A jump that got
    // through the lock would show in the jump count, the velocity or the sound, and a down press
    // would switch the ledges off.
    const int plays = Plays(*game, JumpSound(*game));
    Touch(*game).OnJumpButtonDown();
    Touch(*game).OnButtonDown();
    EXPECT_EQ(Touch(*game).extraJumps, 2);
    EXPECT_NE(Body(*game).Velocity().y, kJumpForce);
    EXPECT_EQ(Plays(*game, JumpSound(*game)), plays);
    EXPECT_TRUE(game->Object("PassPlatforms").ActiveSelf());
}

// Each case is a series of presses in one game, because the outcome depends on the jumps left by
// the presses before. With two extra jumps the ground press takes the count from 2 to 1, the air
// press takes it to 0, and the third finds nothing. With one, the ground press uses it and the air
// press is refused.
TEST(TouchMovement, GroundAndExtraJumps) {
    enum class Where { Ground, Air };
    struct Press {
        Where where;
        bool jumps;
        bool sounds;
    };
    struct Case {
        const char* name;
        int extraJumpsValue;
        bool locked;
        std::vector<Press> presses;
        int extraJumpsAfter;
    };
    const Case cases[] = {
        {"one extra jump: a ground press jumps with sound, an air press does nothing",
         1,
         false,
         {{Where::Ground, true, true}, {Where::Air, false, false}},
         0},
        {"two extra jumps: silent ground and air jumps, then nothing",
         2,
         false,
         {{Where::Ground, true, false}, {Where::Air, true, false}, {Where::Air, false, false}},
         0},
        {"locked, the last ground jump is refused too (unlike the keys)",
         0,
         true,
         {{Where::Ground, false, false}},
         0},
        {"no extra jumps: a ground jump with sound", 0, false, {{Where::Ground, true, true}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = OnFlatGround({}, {{"extraJumpsValue", c.extraJumpsValue}});
        Keys(*game)._blockAllMove = c.locked;
        game->Frames(3);
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const Press& press = c.presses[i];
            SCOPED_TRACE("press " + std::to_string(i + 1));
            if (press.where == Where::Air) {
                // Ten frames are a sixth of a second, enough for the jump before to carry the hero
                // clear of the ground. The assertion that follows stops the case if it did not,
                // since the expected result holds only in the air.
                game->Frames(10);
                ASSERT_FALSE(Touch(*game).isGrounded);
            } else {
                ASSERT_TRUE(Touch(*game).isGrounded);
            }
            const int playsBefore = Plays(*game, JumpSound(*game));
            Touch(*game).OnJumpButtonDown();
            // A jump sets the velocity to exactly 11. By the next press gravity has slowed an
            // earlier jump below that, so a refused press cannot pass for a new one.
            EXPECT_EQ(Body(*game).Velocity().y == kJumpForce, press.jumps);
            EXPECT_EQ(Plays(*game, JumpSound(*game)) - playsBefore, press.sounds ? 1 : 0);
            // Ends the frame of this press, so that the next one in the list falls in a later
            // frame.
            game->Frame();
        }
        EXPECT_EQ(Touch(*game).extraJumps, c.extraJumpsAfter);
    }
}

// The ground test after a jump still runs before the body moved: it must not hand the jump back.
TEST(TouchMovement, AJumpIsNotRefilledByTheGroundItLeaves) {
    auto game = OnFlatGround();
    game->Frames(3);
    Touch(*game).OnJumpButtonDown();
    EXPECT_EQ(Touch(*game).extraJumps, 1);
    for (int i = 0; i < 6; ++i) {
        game->Frame();
    }
    // A refill by the ground test would show as 2 here. The six frames cover the first tenth of a
    // second after take-off, when the hero is still close to the ground.
    EXPECT_EQ(Touch(*game).extraJumps, 1);
}

// The gravity scale tells which state the hero is in: -0.1 drifts up in water, 1 sinks after a
// down press, -1 swims up after a jump press, and 2.5 is the normal value out of water. The button
// calls change it at once, while entering and leaving the zone take a physics tick.
TEST(TouchMovement, SwampWaterFloatsSinksAndSwimsUpWithoutUsingJumps) {
    auto game = Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2),
                       Zone("Swamp", "Swamp", "Water", 0, 3, 10, 6), TouchHero({.y = 3})});
    game->PhysicsTicks(1);
    EXPECT_TRUE(Touch(*game).water);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), -0.1f);
    // Frames are run as well as physics, because the per-frame update could otherwise put the
    // dry-land value back while the hero is still in water.
    game->Frames(2);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), -0.1f) << "water is not forced back to 2.5";

    Touch(*game).OnButtonDown();
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 1.0f) << "down sinks";
    EXPECT_TRUE(game->Object("PassPlatforms").ActiveSelf()) << "down in water leaves the ledges alone";

    // Clears a trigger left by earlier frames, so that the check below sees only the one raised by
    // the swim stroke.
    Anim(*game).ResetTrigger("Jump");
    Touch(*game).OnJumpButtonDown();
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), -1.0f) << "jump swims up";
    EXPECT_TRUE(Anim(*game).IsTriggerSet("Jump"));
    EXPECT_EQ(Touch(*game).extraJumps, 2) << "water does not use up jumps";
    EXPECT_NE(Body(*game).Velocity().y, kJumpForce);

    // At x = 20 the hero is outside the zone, and a single tick must both drop the water flag and
    // restore normal gravity.
    MoveHeroTo(*game, 20, 0);
    game->PhysicsTicks(1);
    EXPECT_FALSE(Touch(*game).water);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 2.5f);
}

// Two zones overlap near the floor. The scale goes to 0.5 when the hero enters the lower one, to
// -1 with the jump from the bottom, and to 1 once the hero is back at y = 3, out of the lower zone
// but still in the swamp. With no extra jumps, the ground press is the last jump, the kind that
// plays the sound.
TEST(TouchMovement, PoolFloorZoneAndTheLastJumpFromTheBottom) {
    auto game = Start(
        {GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), Zone("Swamp", "Swamp", "Water", 0, 3, 10, 6),
         Zone("Bottom", "Bottom", "Water", 0, 0.5f, 10, 1), TouchHero({.y = 3}, {{"extraJumpsValue", 0}})});
    game->PhysicsTicks(1);
    ASSERT_TRUE(Touch(*game).water);
    MoveHeroTo(*game, 0, 0);
    game->PhysicsTicks(1);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 0.5f);
    game->Frame();
    ASSERT_TRUE(Touch(*game).isGrounded);

    Touch(*game).OnJumpButtonDown();
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), -1.0f);
    EXPECT_EQ(Plays(*game, JumpSound(*game)), 1);

    MoveHeroTo(*game, 0, 3);
    game->PhysicsTicks(1);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 1.0f);
}

// Here the ledges lie under the hero at height 2. A down press switches the whole PassPlatforms
// object off and a timer brings it back. The checks at 0.45 and 0.55 seconds enclose the half
// second.
TEST(TouchMovement, DownDropsThroughTheLedgesForHalfASecond) {
    auto game = Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(0, 2, 4), TouchHero({.y = 2})});
    game->Frames(5);
    ASSERT_TRUE(Touch(*game).isGrounded);
    Touch(*game).OnButtonDown();
    EXPECT_FALSE(game->Object("PassPlatforms").ActiveSelf());
    // On dry land the press must leave gravity at 2.5. The sinking value of 1 belongs to water.
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 2.5f);
    game->RunFor(0.45f);
    EXPECT_FALSE(game->Object("PassPlatforms").ActiveSelf());
    game->RunFor(0.1f);
    EXPECT_TRUE(game->Object("PassPlatforms").ActiveSelf());
    // Leaves about a second in all since the press, time enough to fall two units and come to
    // rest.
    game->RunFor(0.5f);
    EXPECT_NEAR(game->Object("Ellor").transform.Position().y, 0, 0.05f) << "fell through to the ground";
}

// The touch mover's own force; quicksand does not slow it.
TEST(TouchMovement, AMushroomBouncesTwoTenthsOfASecondLaterAndQuickSandDoesNotSlow) {
    auto game =
        Start({GroundBox("Ground", 0, 0, 40, "QuickSand"), PassPlatforms(30, 3, 2),
               GroundBox("Mushroom", 10, 1, 2, "Jump"), TouchHero({.x = 4}, {{"mushroomJumpForce", 20}})});
    Touch(*game).OnRightButtonDown();
    game->Frames(3);
    EXPECT_NEAR(Body(*game).Velocity().x, 4, 1e-4f) << "quicksand leaves the touch speed alone";
    MoveHeroTo(*game, 10, 1);
    // Let go so that the hero stays on the mushroom. At a speed of 4 it would move 0.8 units
    // sideways in the 0.2 seconds before the bounce.
    Touch(*game).OnButtonUp();
    int bounceFrame = -1;
    for (int frame = 0; frame < 30 && bounceFrame < 0; ++frame) {
        game->Frame();
        // The threshold is 19 and not 20, because gravity may already have taken a little off by
        // the end of the frame in which the bounce happens. The loop gives up after 30 frames,
        // half a second.
        if (Body(*game).Velocity().y > 19) {
            bounceFrame = frame;
        }
    }
    ASSERT_GE(bounceFrame, 0) << "no bounce";
    // The index counts from 0, so one is added: a bounce after 0.2 seconds is the twelfth frame,
    // index 11. The tolerance of 0.034 allows two frames either way.
    EXPECT_NEAR(static_cast<float>(bounceFrame + 1) / 60.0f, 0.2f, 0.034f);
    EXPECT_NEAR(Body(*game).Velocity().y, 20, 0.5f);
}

// --- Through on-screen buttons, with fingers ---

namespace {
// The direction and jump buttons are added to the usual scene, so these tests reach the mover
// through injected fingers and not by calling its methods. Input given between frames takes effect
// when the next frame runs.
std::unique_ptr<Harness> WithButtons() {
    auto game = Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), TouchHero(), TouchButtons()});
    game->Frames(3);
    return game;
}
} // namespace

// Mend: as written, letting go of either button stopped the hero, though the other was still held.
TEST(TouchFingers, TwoFingersOnTheDirectionsTheOneStillHeldTakesOver) {
    struct Step {
        const char* what;
        bool down;
        int finger;
        const char* button;
        float speed;
    };
    const std::vector<Step> steps = {
        {"right", true, 0, "/Touch/Right", 4},
        {"left over it", true, 1, "/Touch/Left", -4},
        {"left let go: right again", false, 1, "/Touch/Left", 4},
        {"left again", true, 1, "/Touch/Left", -4},
        {"right let go: still left", false, 0, "/Touch/Right", -4},
        {"left let go: still", false, 1, "/Touch/Left", 0},
    };
    // One game serves the whole list, because each step relies on the fingers that earlier steps
    // left down. A fresh game per step would lose the held button that has to take over.
    auto game = WithButtons();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.down) {
            FingerDownOn(*game, s.finger, s.button);
        } else {
            game->input.PointerUp(s.finger, CentreOf(*game, s.button));
        }
        game->Frame();
        EXPECT_EQ(Touch(*game).speed, s.speed);
        // At speed 0 there is no direction to compare the facing with, so the last step checks the
        // stop alone.
        if (s.speed != 0) {
            EXPECT_EQ(Facing(*game), s.speed > 0 ? 1 : -1);
        }
    }
}

// The first finger's lift must not stop the hero while the second is still on the same button, so
// the speed drops from 4 to 0 only at the second lift.
TEST(TouchFingers, TwoFingersOnOneButtonHoldItUntilBothLift) {
    auto game = WithButtons();
    FingerDownOn(*game, 0, "/Touch/Right");
    game->Frame();
    FingerDownOn(*game, 1, "/Touch/Right");
    game->Frame();
    game->input.PointerUp(0, CentreOf(*game, "/Touch/Right"));
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, 4);
    game->input.PointerUp(1, CentreOf(*game, "/Touch/Right"));
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, 0);
}

TEST(TouchFingers, MoveAndJumpAtOnce) {
    auto game = WithButtons();
    FingerDownOn(*game, 0, "/Touch/Right");
    game->Frames(5);
    FingerDownOn(*game, 1, "/Touch/Jump");
    game->Frame();
    // Still exactly 11 at the end of the frame, so the press acts before gravity can touch the new
    // velocity.
    EXPECT_EQ(Body(*game).Velocity().y, kJumpForce);
    EXPECT_EQ(Touch(*game).extraJumps, 1);
    game->input.PointerUp(1, CentreOf(*game, "/Touch/Jump"));
    game->Frames(10);
    EXPECT_NEAR(Body(*game).Velocity().x, 4, 1e-4f) << "still running while in the air";
    EXPECT_GT(game->Object("Ellor").transform.Position().y, 0.5f);
}

// Mend: two fingers landing on jump in the same frame spent both jumps at once.
TEST(TouchFingers, TwoFingersOnJumpInOneFrameJumpOnce) {
    auto game = WithButtons();
    FingerDownOn(*game, 0, "/Touch/Jump");
    FingerDownOn(*game, 1, "/Touch/Jump");
    game->Frame();
    EXPECT_EQ(Touch(*game).extraJumps, 1);
    game->input.PointerUp(0, CentreOf(*game, "/Touch/Jump"));
    game->input.PointerUp(1, CentreOf(*game, "/Touch/Jump"));
    game->Frames(10);
    FingerDownOn(*game, 0, "/Touch/Jump");
    game->Frame();
    EXPECT_EQ(Touch(*game).extraJumps, 0) << "a later press is a jump of its own";
}

// The release reaches the button pressed, wherever the finger is let go.
TEST(TouchFingers, AFingerSlidOffItsButtonStillLetsGo) {
    auto game = WithButtons();
    FingerDownOn(*game, 0, "/Touch/Right");
    game->Frame();
    ASSERT_EQ(Touch(*game).speed, 4);
    // Slides across the left button and off the screen's buttons altogether.
    game->input.PointerMove(0, CentreOf(*game, "/Touch/Left"));
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, 4) << "sliding onto another button presses nothing";
    game->input.PointerMove(0, {900, 500});
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, 4);
    game->input.PointerUp(0, {900, 500});
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, 0);
    EXPECT_FALSE(Anim(*game).GetBool("Walk"));

    // Let go on the other direction's button: that one was never pressed, so nothing runs.
    FingerDownOn(*game, 0, "/Touch/Left");
    game->Frame();
    game->input.PointerUp(0, CentreOf(*game, "/Touch/Right"));
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, 0);
}

// The button was hidden under the finger (the layout gave way to the keys): the release still comes.
TEST(TouchFingers, AHiddenButtonStillGetsItsRelease) {
    auto game = WithButtons();
    FingerDownOn(*game, 0, "/Touch/Left");
    game->Frame();
    // Hides the parent and with it the whole set of buttons while the finger is still down. Hiding
    // alone must not stop the hero, so the speed of -4 is checked before the finger lifts.
    game->Object("/Touch").SetActive(false);
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, -4);
    game->input.PointerUp(0, {120, 960});
    game->Frame();
    EXPECT_EQ(Touch(*game).speed, 0);
}
