// The hero's keyboard movement in small scenes: ground test and walk animation, ground and extra
// jumps, water, dropping through ledges, mushrooms, slowdowns, facing and the movement lock.
#include "player/KeyBoardController.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/PlayerMove.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::KeyBoardController;
using nlohmann::json;

namespace {

// Compared with == against the body's vertical velocity, so it has to equal the hero's jump speed
// exactly, not just closely.
constexpr float kJumpForce = 11;

// The hero's animator parameters are set up after the scene is built and before the caller runs
// the first tick.
std::unique_ptr<Harness> Start(std::initializer_list<json> objects) {
    auto game = std::make_unique<Harness>(SceneWith(objects));
    GiveHeroParameters(*game, "Ellor");
    return game;
}

// A hero standing on flat ground, the ledges far away.
std::unique_ptr<Harness> OnFlatGround(const HeroParts& hero = {}) {
    return Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), Hero(hero)});
}

KeyBoardController& Mover(Harness& game) {
    return game.Find<KeyBoardController>("Ellor");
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
// Clears both triggers so that a later IsTriggerSet reports only what fired after this call, not
// what was left from settling into the scene.
void ResetMoveTriggers(Harness& game) {
    Anim(game).ResetTrigger("Idle");
    Anim(game).ResetTrigger("Jump");
}
// Overrides the axis directly, so there is no ramp as with a held key: the value given here is the
// one the next tick multiplies by the speed.
void SetAxis(Harness& game, float value) {
    game.Context().Input().SetAxisOverride("Horizontal", value);
}
// Sets the transform alone and leaves the velocity as it was. Zones and ground notice the new
// place in a physics step, which is why callers run a tick before they check anything.
void MoveHeroTo(Harness& game, float x, float y) {
    game.Object("Ellor").transform.SetPosition(Vec3(x, y, 0));
}

} // namespace

TEST(KeyboardMovement, GroundTestRunSpeedAndWalkAnimationFollowTheAxis) {
    struct Case {
        const char* name;
        float heroY;
        float axis;
        bool grounded;
        bool walk;
        const char* trigger; // fired this tick; the other one is not
        float velocityX;
    };
    // The expected velocity is the axis times the speed of 4, so 0.05 gives 0.2 and 0.1 gives 0.4.
    // The walk threshold is inclusive: 0.1 walks, 0.05 doesn't. In the last row a full axis still
    // moves the hero at 4, but without ground there is no walk animation.
    const Case cases[] = {
        {"standing still", 0, 0, true, false, "Idle", 0},
        {"creeping below the walk threshold", 0, 0.05f, true, false, "Idle", 0.2f},
        {"at the walk threshold", 0, 0.1f, true, true, "Idle", 0.4f},
        {"running right", 0, 1, true, true, "Idle", 4},
        {"running left", 0, -1, true, true, "Idle", -4},
        {"running in the air", 4, 1, false, false, "Jump", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = OnFlatGround({.y = c.heroY});
        SetAxis(*game, c.axis);
        // Three ticks let the ground test and the velocity settle. The triggers are cleared only
        // then, so the single tick that follows has to fire the expected one by itself. A hero
        // started at height 4 is still falling when the checks run.
        game->PhysicsTicks(3);
        ResetMoveTriggers(*game);
        game->PhysicsTicks(1);
        EXPECT_EQ(Mover(*game).isGrounded, c.grounded);
        EXPECT_EQ(Anim(*game).GetBool("Walk"), c.walk);
        const std::string other = std::string(c.trigger) == "Idle" ? "Jump" : "Idle";
        EXPECT_TRUE(Anim(*game).IsTriggerSet(c.trigger));
        EXPECT_FALSE(Anim(*game).IsTriggerSet(other));
        EXPECT_NEAR(Body(*game).Velocity().x, c.velocityX, 1e-4f);
    }
}

// The first ground test after a jump runs before the body has moved; it must not hand back the
// jumps just spent (at 60 frames a second some frames see no physics step at all).
TEST(KeyboardMovement, GroundAndExtraJumps) {
    // Where the hero must be before the press; the loop asserts it, so a press made in the wrong
    // state fails there and not in a later, less clear check.
    enum class Where { Ground, Air };
    struct Press {
        Where where;
        std::vector<Key> keys;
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
    const std::vector<Key> space = {Key::Space};
    // In these rows a ground jump sounds when it leaves the count at 0 and is silent when a jump
    // remains. With extraJumpsValue 2 the ground press takes the count to 1 in silence, the air
    // press to 0, and a third press finds nothing left. Three keys in one frame take one jump, not
    // three, so that row ends at 1.
    const Case cases[] = {
        {"one extra jump: a ground press jumps with sound, an air press does nothing",
         1,
         false,
         {{Where::Ground, space, true, true}, {Where::Air, space, false, false}},
         0},
        {"two extra jumps: a silent ground jump, one silent air jump, then nothing",
         2,
         false,
         {{Where::Ground, space, true, false},
          {Where::Air, {Key::W}, true, false},
          {Where::Air, {Key::UpArrow}, false, false}},
         0},
        {"Space, W and UpArrow in one frame jump once",
         2,
         false,
         {{Where::Ground, {Key::Space, Key::W, Key::UpArrow}, true, false}},
         1},
        {"the lock refuses jumps while some are left", 2, true, {{Where::Ground, space, false, false}}, 2},
        {"the last ground jump ignores the lock", 0, true, {{Where::Ground, space, true, true}}, 0},
        {"no extra jumps: a ground jump with sound, none in the air",
         0,
         false,
         {{Where::Ground, space, true, true}, {Where::Air, space, false, false}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = OnFlatGround({.keyboard = {{"extraJumpsValue", c.extraJumpsValue}}});
        Mover(*game)._blockAllMove = c.locked;
        // Gives the ground test time to run before the first press, which requires isGrounded.
        game->Frames(3);
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            const Press& press = c.presses[i];
            SCOPED_TRACE("press " + std::to_string(i + 1));
            if (press.where == Where::Air) {
                // Ten frames are about 0.17 s, while a jump of 11 against 2.5 × gravity rises for
                // about 0.45 s, so the hero is well clear of the floor and hasn't landed to win
                // its jumps back.
                game->Frames(10);
                ASSERT_FALSE(Mover(*game).isGrounded);
            } else {
                ASSERT_TRUE(Mover(*game).isGrounded);
            }
            // The count is taken before each press because sounds from earlier presses in the same
            // case add to the total.
            const int playsBefore = Plays(*game, JumpSound(*game));
            // All the keys go down before the one frame below, so the controller meets them
            // together.
            for (Key key : press.keys) {
                game->input.Tap(key);
            }
            game->Frame();
            // The jump sets the velocity in the frame tick; no physics step has run since.
            EXPECT_EQ(Body(*game).Velocity().y == kJumpForce, press.jumps);
            EXPECT_EQ(Plays(*game, JumpSound(*game)) - playsBefore, press.sounds ? 1 : 0);
        }
        EXPECT_EQ(Mover(*game).extraJumps, c.extraJumpsAfter);
    }
}

// The count starts at 2, so a single jump leaves 1; a jump repeated by the held key would take it
// lower.
TEST(KeyboardMovement, AJumpFiresTheJumpTriggerAndIsOneEdgeNotAHeldKey) {
    auto game = OnFlatGround();
    game->Frames(3);
    ResetMoveTriggers(*game);
    game->input.Press(Key::Space);
    game->Frame();
    EXPECT_TRUE(Anim(*game).IsTriggerSet("Jump"));
    EXPECT_EQ(Mover(*game).extraJumps, 1);
    // Twenty frames are a third of a second and the rise takes about 0.45 s, so the hero can't
    // land in between and have the count refilled, which would hide a repeated jump.
    game->Frames(20); // held: no further jumps
    EXPECT_EQ(Mover(*game).extraJumps, 1);
}

// The zone is centred at height 3 and is 6 high and 10 wide, so it reaches from the floor to
// height 6 and from x = -5 to 5. The hero starts in the middle of it. Each key press sets a new
// gravity scale that replaces the one before, so the order of the steps matters.
TEST(KeyboardMovement, SwampWaterFloatsSinksAndSwimsUpWithoutUsingJumps) {
    auto game = Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2),
                       Zone("Swamp", "Swamp", "Water", 0, 3, 10, 6), Hero({.y = 3})});
    game->PhysicsTicks(1);
    EXPECT_TRUE(Mover(*game).water);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), -0.1f);
    game->Frames(2);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), -0.1f) << "water is not forced back to 2.5";

    game->input.Tap(Key::S);
    game->Frame();
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 1.0f) << "S sinks";
    EXPECT_TRUE(game->Object("PassPlatforms").ActiveSelf()) << "S in water leaves the ledges alone";

    // Entering the water or sinking may have left a trigger set; clearing it ties the Jump trigger
    // below to this key press.
    ResetMoveTriggers(*game);
    game->input.Tap(Key::Space);
    game->Frame();
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), -1.0f) << "a jump key swims up";
    EXPECT_TRUE(Anim(*game).IsTriggerSet("Jump"));
    EXPECT_EQ(Mover(*game).extraJumps, 2) << "water does not use up jumps";
    EXPECT_NE(Body(*game).Velocity().y, kJumpForce) << "no jump out of the water";

    // Well past the zone's edge at x = 5. Leaving has to undo the swim gravity of -1 as well as
    // clear the water flag.
    MoveHeroTo(*game, 20, 0);
    game->PhysicsTicks(1);
    EXPECT_FALSE(Mover(*game).water);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 2.5f);
}

// The floor zone covers heights 0 to 1 inside the larger swamp zone, so the hero can be in both at
// once. With extraJumpsValue 0, the press on the floor is the ground jump that needs no extra jump
// left and plays the sound.
TEST(KeyboardMovement, PoolFloorZoneAndTheLastJumpFromTheBottom) {
    auto game = Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2),
                       Zone("Swamp", "Swamp", "Water", 0, 3, 10, 6),
                       Zone("Bottom", "Bottom", "Water", 0, 0.5f, 10, 1),
                       Hero({.y = 3, .keyboard = {{"extraJumpsValue", 0}}})});
    // Entering the swamp alone first means the floor zone is the later of the two to set gravity
    // once the hero is moved down.
    game->PhysicsTicks(1);
    ASSERT_TRUE(Mover(*game).water);
    MoveHeroTo(*game, 0, 0); // standing on the pool floor
    game->PhysicsTicks(1);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 0.5f);
    game->Frame();
    ASSERT_TRUE(Mover(*game).isGrounded);

    game->input.Tap(Key::UpArrow);
    game->Frame();
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), -1.0f);
    // Counted from the start of the scene, so this also shows that entering the water and reaching
    // the floor made no jump sound.
    EXPECT_EQ(Plays(*game, JumpSound(*game)), 1);

    MoveHeroTo(*game, 0, 3); // up out of the floor zone, still in the water
    // Leaving the inner zone replaces the upward gravity of -1 with 1, but must not end the water
    // state, because the swamp zone still holds the hero.
    game->PhysicsTicks(1);
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 1.0f);
    EXPECT_TRUE(Mover(*game).water);
}

TEST(KeyboardMovement, DownDropsThroughTheLedgesForHalfASecond) {
    auto game = Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(0, 2, 4), Hero({.y = 2})});
    game->Frames(5);
    ASSERT_TRUE(Mover(*game).isGrounded);
    ASSERT_NEAR(game->Object("Ellor").transform.Position().y, 2, 0.05f);

    game->input.Tap(Key::S);
    game->Frame();
    EXPECT_FALSE(game->Object("PassPlatforms").ActiveSelf());
    EXPECT_FLOAT_EQ(Body(*game).GravityScale(), 2.5f) << "S out of water never changes gravity";
    // The two waits bracket the half second: the ledges are still off after 0.45 s and back after
    // 0.55 s. Falling 2 units at 2.5 × gravity takes about 0.4 s, so the hero is already below the
    // ledge when it returns and isn't caught by it.
    game->RunFor(0.45f);
    EXPECT_FALSE(game->Object("PassPlatforms").ActiveSelf());
    game->RunFor(0.1f);
    EXPECT_TRUE(game->Object("PassPlatforms").ActiveSelf());
    game->RunFor(0.5f);
    EXPECT_NEAR(game->Object("Ellor").transform.Position().y, 0, 0.05f) << "fell through to the ground";
}

TEST(KeyboardMovement, EveryMushroomTouchBouncesTwoTenthsOfASecondLater) {
    auto game = Start({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2),
                       GroundBox("Mushroom", 10, 1, 2, "Jump"), Hero({.x = 10, .y = 1})});
    std::vector<long long> bounces; // frames in which the bounce velocity was set
    long long frame = 0;
    float lastVy = 0;
    // Records a bounce only when the velocity changes to exactly 18. A frame without a physics
    // step leaves it at 18, and comparing with the previous frame keeps that from counting as a
    // second bounce.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            game->Frame();
            const float vy = Body(*game).Velocity().y;
            if (vy == 18.0f && lastVy != 18.0f) {
                bounces.push_back(frame);
            }
            lastVy = vy;
        }
    };
    // The second touch comes about five frames after the first, roughly 0.08 s, while the first
    // bounce is still pending. Each touch must keep its own delay, so two bounces are expected; a
    // touch ignored during the wait would leave one.
    run(3); // first touch in the first step
    MoveHeroTo(*game, 10, 4);
    run(2); // off it
    MoveHeroTo(*game, 10, 1);
    run(30); // second touch within 0.2 s of the first
    // Stops the test here if a bounce is missing, since the lines below index both entries.
    ASSERT_EQ(bounces.size(), 2u);
    // Frames are a sixtieth of a second, so the tolerance of 0.034 allows about two frames either
    // way.
    EXPECT_NEAR(static_cast<float>(bounces[0]) / 60.0f, 0.2f, 0.034f);
    EXPECT_GT(bounces[1], bounces[0]);
}

TEST(KeyboardMovement, QuickSandAndPoisonSlowDownsRecoverToFour) {
    struct Case {
        const char* name;
        bool onQuickSand;
        bool poisoned;
        float leaveSandAfter;                         // seconds; < 0: stays
        std::vector<std::pair<float, float>> speedAt; // (seconds since start, speed)
    };
    // Recovery goes to a fixed 4, and the scene's speed of 6 is there to tell that apart from a
    // return to the starting value. In the last row leaving the sand ends the poison's slowdown
    // too, and the check at 1.2 s shows that the speed is still 4 after the poison's second has
    // run out.
    const Case cases[] = {
        {"quicksand slows to 1", true, false, -1, {{0.1f, 1}, {1.5f, 1}}},
        {"leaving quicksand restores 4, not the scene's 6", true, false, 0.3f, {{0.2f, 1}, {0.4f, 4}}},
        {"a poison hit slows to 2 for a second", false, true, -1, {{0.1f, 2}, {0.9f, 2}, {1.1f, 4}}},
        {"leaving quicksand during a poison slowdown restores 4 at once",
         true,
         true,
         0.3f,
         {{0.2f, 2}, {0.4f, 4}, {1.2f, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json ground = GroundBox("Ground", 0, 0, 40, c.onQuickSand ? "QuickSand" : "Untagged");
        // Built inactive over the hero's starting place, so that switching it on makes the hit
        // happen at a chosen moment.
        json poison = Zone("Poison", "PoisonBullet", "EnemyBullet", 0, 1, 0.5f, 0.5f);
        poison["active"] = false;
        auto game = Start({ground, PassPlatforms(30, 3, 2), poison, Hero({.keyboard = {{"speed", 6}}})});
        SetAxis(*game, 1);
        game->PhysicsTicks(1);
        if (c.poisoned) {
            // Hit after the quicksand took effect, so the poison is the last write.
            game->Object("Poison").SetActive(true);
        }
        float now = 0;
        bool left = false;
        // Walks the timeline in order. With leaveSandAfter 0.3 and checks at 0.2 and 0.4, the
        // first runs straight to 0.2; the second runs 0.1 s to the leaving point, moves the hero
        // off, then runs the remaining 0.1 s. The single physics ticks aren't counted in now, so
        // the checks keep about a tenth of a second away from each expected change.
        for (const auto& [at, speed] : c.speedAt) {
            if (c.leaveSandAfter >= 0 && !left && at > c.leaveSandAfter) {
                game->RunFor(c.leaveSandAfter - now);
                now = c.leaveSandAfter;
                MoveHeroTo(*game, 25, 0); // off the end of the sand
                game->PhysicsTicks(1);
                left = true;
            }
            game->RunFor(at - now);
            now = at;
            EXPECT_FLOAT_EQ(Mover(*game).speed, speed) << "at " << at << " s";
        }
    }
}

// Without the sand the same axis would give -4. Two ticks let the contact lower the speed to 1
// before the velocity is checked.
TEST(KeyboardMovement, RunSpeedIsTheAxisTimesTheCurrentSpeed) {
    auto game = Start({GroundBox("Ground", 0, 0, 40, "QuickSand"), PassPlatforms(30, 3, 2), Hero()});
    SetAxis(*game, -1);
    game->PhysicsTicks(2);
    EXPECT_NEAR(Body(*game).Velocity().x, -1, 1e-4f) << "in quicksand";
}

// The steps share one hero, so each starts from the facing the last one left. Zero is tried while
// facing left and again while facing right, and must keep both; -1 to -0.5 shows that a new value
// of the same sign doesn't flip again.
TEST(KeyboardMovement, FacingFlipsOnceAtEachSignChangeAndNeverOnZero) {
    struct Step {
        float axis;
        bool facingRight;
    };
    const std::vector<Step> steps = {{1, true},    {-1, false}, {-0.5f, false}, {0, false},
                                     {0.3f, true}, {0, true},   {-0.2f, false}, {1, true}};
    auto game = OnFlatGround();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        SetAxis(*game, steps[i].axis);
        game->PhysicsTicks(2);
        EXPECT_EQ(Mover(*game).facingRight, steps[i].facingRight);
        // Facing is shown by mirroring the x scale. Exact comparison with 1 and -1 also catches a
        // flip that changes the size or touches y.
        const Vec3 scale = game->Object("Ellor").transform.LocalScale();
        EXPECT_EQ(scale.x, steps[i].facingRight ? 1.0f : -1.0f);
        EXPECT_EQ(scale.y, 1.0f);
    }
}

// The lock stops the axis from being read, not the motion: the hero keeps running right at 4 on
// the stored input of 1 although the axis now says -1.
TEST(KeyboardMovement, TheLockFreezesTheLastInputAndTheFacing) {
    auto game = OnFlatGround();
    SetAxis(*game, 1);
    game->PhysicsTicks(2);
    Mover(*game)._blockAllMove = true;
    SetAxis(*game, -1);
    game->PhysicsTicks(3);
    EXPECT_FLOAT_EQ(Mover(*game).moveInput, 1);
    EXPECT_NEAR(Body(*game).Velocity().x, 4, 1e-4f);
    EXPECT_TRUE(Mover(*game).facingRight);

    // One tick after the release the waiting axis value is taken up and the hero turns, so nothing
    // from the locked time has to be replayed.
    Mover(*game)._blockAllMove = false;
    game->PhysicsTicks(1);
    EXPECT_FLOAT_EQ(Mover(*game).moveInput, -1);
    EXPECT_FALSE(Mover(*game).facingRight);
}

// There is no ground in this scene, so the body keeps falling and its vertical speed shows whether
// the movement code overwrites it.
TEST(PlayerMove, RunsFromTheRawAxisAndKeepsTheFall) {
    Harness game(SceneWith({json{{"name", "Mover"},
                                 {"position", {0, 5}},
                                 {"components",
                                  {{{"type", "RigidBody"}},
                                   {{"type", "BoxCollider"}},
                                   {{"type", "PlayerMove"}, {"movementSpeed", 3}, {"rb", "."}}}}}}));
    game.Context().Input().SetAxisOverride("Horizontal", -1);
    game.PhysicsTicks(5);
    auto& body = game.Find<RigidBody>("Mover");
    EXPECT_NEAR(body.Velocity().x, -3, 1e-4f);
    EXPECT_LT(body.Velocity().y, 0) << "still falling";
    const float vy = body.Velocity().y;
    // Called directly with no tick in between, so gravity can't change the fall: x becomes 0.5 × 3
    // = 1.5 at once and y must be exactly what it was.
    game.Find<ellor::PlayerMove>("Mover").Movement(0.5f);
    EXPECT_FLOAT_EQ(body.Velocity().x, 1.5f);
    EXPECT_FLOAT_EQ(body.Velocity().y, vy);
}
