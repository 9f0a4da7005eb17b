// The hero riding moving platforms with its real movers (KeyBoardController and PlayerController):
// carried at the level's speeds in every direction without sliding, sinking, losing the ground or
// falling through, drawn moving with the platform, and set down where it is when it jumps or walks
// off.
#include "platform/core/Clock.hpp"
#include "platform/render/Interpolation.hpp"
#include "platform/render/PhysicsBridge.hpp"
#include "player/KeyBoardController.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace platform;
using namespace platform::testing;
using ellor::KeyBoardController;
using nlohmann::json;

namespace {

constexpr float kLiftTop = 0.2f;

// The hero of the level template: its capsule, an interpolated body.
json RidingHero(float x, float y) {
    json hero = HeroWithHealth({.x = x, .y = y});
    hero["components"][0]["interpolate"] = true;
    hero["components"][1] = {
        {"type", "CapsuleCollider"}, {"size", {0.6, 1.5}}, {"offset", {0, 0.75}}, {"friction", 0}};
    return hero;
}

// "Lift", a `width` × 0.4 platform tagged "Platform" (top at y = 0.2) shuttling from (0, 0) towards
// (dx, dy) at `speed`; the hero stands on it at `heroX`.
std::unique_ptr<Harness> OnALift(Vec2 towards, float speed, float heroX = 0, json liftBody = nullptr,
                                 float width = 3) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    json lift = {{"name", "Lift"},
                 {"tag", "Platform"},
                 {"layer", "Ground"},
                 {"components",
                  {{{"type", "BoxCollider"}, {"size", {width, 0.4f}}},
                   {{"type", "MovingPlatform"},
                    {"pos1", "/Start"},
                    {"pos2", "/End"},
                    {"speed", speed},
                    {"startPos", "/End"}}}}};
    if (!liftBody.is_null()) {
        lift["components"].push_back(liftBody);
    }
    game->LoadSceneJson(
        SceneWith({json{{"name", "Start"}}, json{{"name", "End"}, {"position", {towards.x, towards.y}}}, lift,
                   PassPlatforms(60, 3, 2), RidingHero(heroX, kLiftTop), LevelCanvas(), GameOverCanvas()}));
    GiveHeroParameters(*game, "Ellor");
    return game;
}

// Where the hero is drawn this frame, as the renderer places it.
Vec3 Drawn(Harness& game, const SceneObject& object) {
    Interpolator interpolator(PhysicsBridgeOf(game.Context()), BodyTracker::Of(game.GetScene()),
                              game.Context().clock.StepFraction());
    return interpolator.DrawnPosition(object);
}

// Frames drawn as in play: the renderer meets the hero on every one.
void PlayDrawn(Harness& game, const SceneObject& hero, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        game.Frame();
        Drawn(game, hero);
    }
}

struct Ride {
    const char* name;
    Vec2 towards;
    float speed;
    json liftBody = nullptr;
};

class Riding : public ::testing::TestWithParam<Ride> {};

} // namespace

// Carried for 1.5 s (6 units at 4 a second): the hero keeps its place on the platform, stands on it
// on every frame and is drawn moving with it.
TEST_P(Riding, TheHeroIsCarriedWithoutSlidingSinkingOrJitter) {
    const Ride ride = GetParam();
    auto game = OnALift(ride.towards, ride.speed, 0.5f, ride.liftBody);
    SceneObject& hero = game->Object("Ellor");
    SceneObject& lift = game->Object("Lift");
    auto& mover = game->Find<KeyBoardController>("Ellor");
    // A lift going down leaves from under the hero at once; the hero lands on it.
    ASSERT_TRUE(game->RunUntil([&] { return hero.Parent() == &lift; }, 30));
    PlayDrawn(*game, hero, 3);
    const Vec3 offset = hero.transform.Position() - lift.transform.Position();
    Vec3 drawnBefore = Drawn(*game, hero);
    Vec3 liftBefore = lift.transform.Position();
    float worstSlide = 0;
    float worstJitter = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game->Frame();
        const Vec3 liftAt = lift.transform.Position();
        const Vec3 slide = hero.transform.Position() - liftAt - offset;
        worstSlide = std::max(worstSlide, glm::length(Vec2(slide)));
        EXPECT_EQ(hero.Parent(), &lift) << frame;
        EXPECT_TRUE(mover.isGrounded) << frame;
        // Drawn: each frame moves the hero as far as the platform moved.
        const Vec3 drawn = Drawn(*game, hero);
        worstJitter = std::max(worstJitter, glm::length(Vec2((drawn - drawnBefore) - (liftAt - liftBefore))));
        drawnBefore = drawn;
        liftBefore = liftAt;
    }
    EXPECT_GT(glm::length(Vec2(lift.transform.Position())), ride.speed * 1.5f) << "the lift moved";
    EXPECT_LT(worstSlide, 0.02f) << "kept its place on the platform";
    EXPECT_LT(worstJitter, 0.01f) << "drawn with the platform";
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, Riding,
    ::testing::Values(
        Ride{"right at 4", {8, 0}, 4}, Ride{"left at 4", {-8, 0}, 4}, Ride{"up at 4", {0, 8}, 4},
        Ride{"down at 4", {0, -8}, 4}, Ride{"down at 2", {0, -8}, 2},
        Ride{"diagonally down at 4", {6, -6}, 4},
        Ride{"up at 4 on a kinematic body", {0, 8}, 4, {{"type", "RigidBody"}, {"bodyType", "Kinematic"}}},
        Ride{
            "down at 4 on a kinematic body", {0, -8}, 4, {{"type", "RigidBody"}, {"bodyType", "Kinematic"}}}),
    NameOfCase{});

// Running along a moving platform (and along still ground, to compare): the hero's run is drawn as
// evenly on the platform as on the ground, frames at 60 a second against steps at 50.
TEST(RidingRun, RunningOnAMovingPlatformIsDrawnAsEvenlyAsOnTheGround) {
    for (const float liftSpeed : {0.0f, 2.0f}) {
        SCOPED_TRACE(liftSpeed == 0 ? "still" : "moving");
        auto game = OnALift({20, 0}, liftSpeed, -4.5f, nullptr, 10);
        SceneObject& hero = game->Object("Ellor");
        SceneObject& lift = game->Object("Lift");
        ASSERT_TRUE(game->RunUntil([&] { return hero.Parent() == &lift; }, 30));
        game->input.Press(Key::D);
        PlayDrawn(*game, hero, 40); // up to full speed (the axis takes 1/3 s)
        std::vector<float> steps;
        float before = Drawn(*game, hero).x - lift.transform.Position().x;
        for (int frame = 0; frame < 24; ++frame) {
            game->Frame();
            const float now = Drawn(*game, hero).x - lift.transform.Position().x;
            steps.push_back(now - before);
            before = now;
        }
        ASSERT_EQ(hero.Parent(), &lift) << "still on it";
        const auto [least, most] = std::minmax_element(steps.begin(), steps.end());
        EXPECT_NEAR(*least, 4 / 60.0f, 0.005f);
        EXPECT_NEAR(*most, 4 / 60.0f, 0.005f);
    }
}

namespace {

// Frames until the hero has no parent; the hero's world position just before and just after.
struct Leaving {
    bool left = false;
    Vec3 before;
    Vec3 after;
};
Leaving RunUntilItLeaves(Harness& game, const SceneObject& hero, int frames) {
    Leaving leaving;
    for (int frame = 0; frame < frames && !leaving.left; ++frame) {
        leaving.before = hero.transform.Position();
        game.Frame();
        leaving.after = hero.transform.Position();
        leaving.left = hero.Parent() == nullptr;
    }
    return leaving;
}

} // namespace

// Off a moving platform by a jump or by walking off its end: a root again, where it was, and no
// longer carried.
TEST(RidingOff, AJumpOrAWalkOffSetsTheHeroDownWhereItIs) {
    for (const bool jump : {true, false}) {
        SCOPED_TRACE(jump ? "a jump" : "walking off");
        auto game = OnALift({0, 8}, 2, 0.5f);
        SceneObject& hero = game->Object("Ellor");
        SceneObject& lift = game->Object("Lift");
        ASSERT_TRUE(game->RunUntil([&] { return hero.Parent() == &lift; }, 30));
        game->Frames(20);
        game->input.Press(jump ? Key::Space : Key::D);
        const Leaving leaving = RunUntilItLeaves(*game, hero, 90);
        game->input.Release(jump ? Key::Space : Key::D);
        ASSERT_TRUE(leaving.left);
        // One frame's motion at most (a jump's 11 a second): not thrown to its offset on the lift.
        EXPECT_LT(glm::length(Vec2(leaving.after - leaving.before)), 0.3f) << "where it was";
        EXPECT_EQ(leaving.after.z, 0.0f);
        if (!jump) {
            EXPECT_GT(hero.transform.Position().x, 1.5f) << "past the end";
        }
        // On its own now: up and away from the lift, or down past it.
        game->Frames(15);
        EXPECT_EQ(hero.Parent(), nullptr);
        if (jump) {
            EXPECT_GT(hero.transform.Position().y, lift.transform.Position().y + 1);
        } else {
            EXPECT_LT(hero.transform.Position().y, lift.transform.Position().y);
        }
    }
}

namespace {

json Slab(const std::string& name, float x, float width) {
    json slab = GroundBox(name, x, kLiftTop, width, "Platform");
    return slab;
}

} // namespace

// Walking from one platform onto the next: the hero touches the second before it leaves the first,
// and leaving the first no longer drops it off the second. Brushing past a platform and leaving it
// again puts the hero back on the one it still stands on.
TEST(RidingOff, LeavingOnePlatformDetachesTheHeroOnlyFromThatOne) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    game->LoadSceneJson(SceneWith({Slab("First", -2, 4), Slab("Second", 2.02f, 4), PassPlatforms(60, 3, 2),
                                   RidingHero(-1, kLiftTop), LevelCanvas(), GameOverCanvas()}));
    GiveHeroParameters(*game, "Ellor");
    SceneObject& hero = game->Object("Ellor");
    ASSERT_TRUE(game->RunUntil([&] { return hero.Parent() == &game->Object("First"); }, 30));
    game->input.Press(Key::D);
    ASSERT_TRUE(game->RunUntil([&] { return hero.transform.Position().x > 1.5f; }, 120));
    game->input.Release(Key::D);
    game->Frames(10);
    EXPECT_EQ(hero.Parent(), &game->Object("Second")) << "rides the second";
}

TEST(RidingOff, BrushingPastAnotherPlatformKeepsTheHeroOnTheOneItStandsOn) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    // A "Platform" post standing on the slab, right of the hero.
    const json post = {{"name", "Post"},
                       {"tag", "Platform"},
                       {"layer", "Ground"},
                       {"position", {1.5f, kLiftTop + 1}},
                       {"components", {{{"type", "BoxCollider"}, {"size", {0.4f, 2}}}}}};
    game->LoadSceneJson(SceneWith({Slab("Slab", 0, 8), post, PassPlatforms(60, 3, 2), RidingHero(0, kLiftTop),
                                   LevelCanvas(), GameOverCanvas()}));
    GiveHeroParameters(*game, "Ellor");
    SceneObject& hero = game->Object("Ellor");
    ASSERT_TRUE(game->RunUntil([&] { return hero.Parent() == &game->Object("Slab"); }, 30));
    game->input.Press(Key::D);
    ASSERT_TRUE(game->RunUntil([&] { return hero.Parent() == &game->Object("Post"); }, 120)) << "touched it";
    game->input.Release(Key::D);
    game->input.Press(Key::A);
    game->Frames(20);
    game->input.Release(Key::A);
    EXPECT_EQ(hero.Parent(), &game->Object("Slab")) << "back on the slab it never left";
}

// A four-point loop (up, right, down, left at 3 units a second, 3 units a side): the hero goes all the
// way round standing on it.
TEST(RidingKinds, TheHeroRidesAFourPointLoopAllTheWayRound) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    json objects = json::array();
    const float corners[4][2] = {{0, 0}, {0, 3}, {3, 3}, {3, 0}};
    for (int i = 0; i < 4; ++i) {
        objects.push_back(
            {{"name", "P" + std::to_string(i + 1)}, {"position", {corners[i][0], corners[i][1]}}});
    }
    objects.push_back({{"name", "Loop"},
                       {"tag", "Platform"},
                       {"layer", "Ground"},
                       {"components",
                        {{{"type", "BoxCollider"}, {"size", {3, 0.4f}}},
                         {{"type", "MovingPlatform3pos"},
                          {"pos1", "/P1"},
                          {"pos2", "/P2"},
                          {"pos3", "/P3"},
                          {"pos4", "/P4"},
                          {"speed", 3},
                          {"startPos", "/P1"}}}}});
    for (const json& part :
         {PassPlatforms(60, 3, 2), RidingHero(0, kLiftTop), LevelCanvas(), GameOverCanvas()}) {
        objects.push_back(part);
    }
    game->LoadSceneJson(json{{"format", 1}, {"objects", objects}}.dump());
    GiveHeroParameters(*game, "Ellor");
    SceneObject& hero = game->Object("Ellor");
    SceneObject& loop = game->Object("Loop");
    for (int frame = 0; frame < 4 * 60 + 10; ++frame) {
        game->Frame();
        const Vec3 offset = hero.transform.Position() - loop.transform.Position();
        ASSERT_NEAR(offset.y, kLiftTop, 0.03f) << frame << ": standing on it";
        ASSERT_NEAR(offset.x, 0, 0.03f) << frame << ": in its place";
    }
    EXPECT_NEAR(loop.transform.Position().x, 0, 0.2f) << "round the loop and back";
    EXPECT_EQ(hero.Parent(), &loop);
}

// The boat and its deck share their waypoints, speed and start: the hero rides the deck (tagged
// "Platform"), the boat (untagged) turns about at each end, and the hero is never mirrored.
TEST(RidingKinds, TheHeroRidesTheBoatsDeckAndIsNotTurnedWithTheBoat) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    const json route = {{"pos1", "/Left"}, {"pos2", "/Right"}, {"speed", 3}, {"startPos", "/Right"}};
    json boat = {{"type", "Boat"}};
    boat.update(route);
    json deck = {{"type", "MovingPlatform"}};
    deck.update(route);
    game->LoadSceneJson(
        SceneWith({json{{"name", "Left"}}, json{{"name", "Right"}, {"position", {6, 0}}},
                   json{{"name", "Boat"}, {"components", {boat}}},
                   json{{"name", "Deck"},
                        {"tag", "Platform"},
                        {"layer", "Ground"},
                        {"components", {{{"type", "BoxCollider"}, {"size", {3, 0.4f}}}, deck}}},
                   PassPlatforms(60, 3, 2), RidingHero(0.5f, kLiftTop), LevelCanvas(), GameOverCanvas()}));
    GiveHeroParameters(*game, "Ellor");
    SceneObject& hero = game->Object("Ellor");
    SceneObject& deckObject = game->Object("Deck");
    ASSERT_TRUE(game->RunUntil([&] { return hero.Parent() == &deckObject; }, 30));
    const float offset = hero.transform.Position().x - deckObject.transform.Position().x;
    int turns = 0;
    float boatScale = game->Object("Boat").transform.LocalScale().x;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game->Frame();
        const float scale = game->Object("Boat").transform.LocalScale().x;
        turns += scale != boatScale ? 1 : 0;
        boatScale = scale;
        ASSERT_EQ(hero.Parent(), &deckObject) << frame;
        ASSERT_NEAR(hero.transform.Position().x - deckObject.transform.Position().x, offset, 0.03f) << frame;
        ASSERT_EQ(game->Object("Boat").transform.Position().x, deckObject.transform.Position().x)
            << "in lockstep";
    }
    EXPECT_GE(turns, 2) << "turned at both ends";
    EXPECT_GT(hero.transform.LossyScale().x, 0) << "the hero faces as it did";
}

// A falling platform tagged "Platform" (as the level templates have it): the hero standing on it falls
// with it and is carried back up on its return, standing on it all the way.
TEST(RidingKinds, TheHeroRidesAFallingPlatformDownAndBackUp) {
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    const json ledge = {{"name", "Ledge"},
                        {"tag", "Platform"},
                        {"layer", "Ground"},
                        {"components",
                         {{{"type", "RigidBody"}, {"bodyType", "Kinematic"}, {"freezeRotation", true}},
                          {{"type", "BoxCollider"}, {"size", {3, 0.4f}}},
                          {{"type", "FallingPlatform"}}}}};
    game->LoadSceneJson(SceneWith(
        {ledge, PassPlatforms(60, 3, 2), RidingHero(0, kLiftTop), LevelCanvas(), GameOverCanvas()}));
    GiveHeroParameters(*game, "Ellor");
    SceneObject& hero = game->Object("Ellor");
    SceneObject& platform = game->Object("Ledge");
    float lowest = 0;
    for (int frame = 0; frame < 9 * 60; ++frame) { // 3.3 s down (the hero's weight on it), 4 s back
        game->Frame();
        if (frame < 3) {
            continue; // landing
        }
        lowest = std::min(lowest, platform.transform.Position().y);
        ASSERT_EQ(hero.Parent(), &platform) << frame;
        ASSERT_NEAR(hero.transform.Position().y - platform.transform.Position().y, kLiftTop, 0.05f) << frame;
    }
    EXPECT_LT(lowest, -20) << "fell a long way";
    EXPECT_EQ(platform.transform.Position(), Vec3(0, 0, 0)) << "back in place";
}
