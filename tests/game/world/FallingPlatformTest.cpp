// The falling platforms, one behaviour with three rows of values: the delay from the landing to the
// drop, the time it falls, the speed it climbs back at and its return to exactly where it rested, or
// its removal; a landing while it returns starts nothing, two landings within the delay book two
// drops.
#include "platform/core/Clock.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"
#include "world/DroppingPlatform.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

using namespace platform;
using namespace platform::testing;
using ellor::DroppingPlatform;
using nlohmann::json;

namespace {

constexpr float kFrame = 1 / 60.0f;

// The falling platform "Ledge", a kinematic 2 × 0.5 box whose top is at y = 0.25.
json LedgeObject(const std::string& type) {
    return {{"name", "Ledge"},
            {"layer", "Ground"},
            {"position", {0, 0, 0.5f}},
            {"components",
             {{{"type", "RigidBody"}, {"bodyType", "Kinematic"}, {"freezeRotation", true}},
              {{"type", "BoxCollider"}, {"size", {2, 0.5f}}},
              {{"type", type}}}}};
}

// "Ledge" and "Hero", a
// box tagged "Player" standing on it; far below, or 1.5 under the ledge, a floor.
std::unique_ptr<Harness> HeroOnALedge(const std::string& type, bool floorBelow = false) {
    auto game = std::make_unique<Harness>();
    const json ledge = LedgeObject(type);
    const json hero = {{"name", "Hero"},
                       {"tag", "Player"},
                       {"layer", "Player"},
                       {"position", {0, 0.75f}},
                       {"components",
                        {{{"type", "RigidBody"}, {"freezeRotation", true}},
                         {{"type", "BoxCollider"}, {"size", {0.5f, 1}}}}}};
    // A floor the platform lands on, 1.5 under it.
    const json floor = GroundBox("Floor", 0, floorBelow ? -1.5f : -100, 10);
    game->LoadSceneJson(SceneWith({ledge, hero, floor}));
    return game;
}

float Now(Harness& game) {
    return game.Context().clock.Time();
}

void RunUntil(Harness& game, float time) {
    while (Now(game) < time) {
        game.Frame();
    }
}

// Frames until the hero's landing has booked the drop; the time of that frame.
float Landed(Harness& game) {
    auto& platform = game.Find<DroppingPlatform>("Ledge");
    EXPECT_TRUE(game.RunUntil([&] { return platform.IsInvoking("FallPlatform"); }, 10));
    return Now(game);
}

// Takes the hero off the platform (out of the way of its fall and return).
void StepOff(Harness& game) {
    game.Object("Hero").SetActive(false);
}

// Puts the hero back on the platform where it stands now.
void StepOn(Harness& game) {
    SceneObject& hero = game.Object("Hero");
    const Vec3 ledge = game.Object("Ledge").transform.Position();
    hero.transform.SetPosition(Vec3(ledge.x, ledge.y + 0.75f, 0));
    hero.GetComponent<RigidBody>()->SetVelocity(Vec2(0, 0));
    hero.SetActive(true);
}

bool Kinematic(Harness& game) {
    return game.Find<RigidBody>("Ledge").IsKinematic();
}

struct Row {
    const char* name;
    float delay;
    float fallsFor;
    float returnSpeed;
};

class FallingPlatformRows : public ::testing::TestWithParam<Row> {};

} // namespace

TEST_P(FallingPlatformRows, DropsAfterItsDelayFallsForItsTimeAndClimbsBackToItsPlace) {
    const Row row = GetParam();
    auto game = HeroOnALedge(row.name);
    auto& platform = game->Find<DroppingPlatform>("Ledge");
    const float landed = Landed(*game);
    StepOff(*game);

    RunUntil(*game, landed + row.delay - 2 * kFrame);
    EXPECT_TRUE(Kinematic(*game)) << "still waiting";
    RunUntil(*game, landed + row.delay + 2 * kFrame);
    EXPECT_FALSE(Kinematic(*game)) << "dropped";

    RunUntil(*game, landed + row.delay + row.fallsFor - 2 * kFrame);
    EXPECT_FALSE(Kinematic(*game)) << "still falling";
    EXPECT_FALSE(platform.moveingBack);
    RunUntil(*game, landed + row.delay + row.fallsFor + 2 * kFrame);
    EXPECT_TRUE(Kinematic(*game)) << "stopped";
    EXPECT_TRUE(platform.moveingBack);
    EXPECT_EQ(game->Find<RigidBody>("Ledge").Velocity(), Vec2(0, 0));
    const float fallen = -game->Object("Ledge").transform.Position().y;
    EXPECT_GT(fallen, 10) << "gravity took it a long way down";

    const float before = game->Object("Ledge").transform.Position().y;
    game->Frame();
    EXPECT_NEAR(game->Object("Ledge").transform.Position().y - before, row.returnSpeed * kFrame, 1e-3f)
        << "climbs at its return speed";

    ASSERT_TRUE(game->RunUntil([&] { return !platform.moveingBack; }, 600));
    EXPECT_EQ(game->Object("Ledge").transform.Position(), Vec3(0, 0, 0.5f)) << "exactly where it rested";
    EXPECT_NEAR(Now(*game) - (landed + row.delay + row.fallsFor), fallen / row.returnSpeed, 0.1f);

    // Usable again.
    StepOn(*game);
    const float again = Landed(*game);
    RunUntil(*game, again + row.delay + 2 * kFrame);
    EXPECT_FALSE(Kinematic(*game)) << "drops again";
}

// The hero stepping on while it climbs back starts no fall: it rides the platform back up (tagged
// "Platform", as the level templates have it, the platform carries it) and, standing on it once it
// is back, the platform stays.
TEST_P(FallingPlatformRows, ALandingWhileItReturnsStartsNothing) {
    const Row row = GetParam();
    auto game = std::make_unique<Harness>();
    AddHeroEffects(*game);
    json ledge = LedgeObject(row.name);
    ledge["tag"] = "Platform";
    game->LoadSceneJson(
        SceneWith({ledge, HeroWithHealth({.x = 6, .y = 0.25f}), GroundBox("Floor", 6, 0.25f, 2),
                   PassPlatforms(60, 3, 2), LevelCanvas(), GameOverCanvas()}));
    GiveHeroParameters(*game, "Ellor");
    auto& platform = game->Find<DroppingPlatform>("Ledge");
    SceneObject& hero = game->Object("Ellor");
    // The drop, booked by hand (the hero is elsewhere), then the return.
    game->Frames(2);
    platform.FallPlatform();
    ASSERT_TRUE(game->RunUntil([&] { return platform.moveingBack; }, 600));
    ASSERT_TRUE(game->RunUntil([&] { return game->Object("Ledge").transform.Position().y > -4; }, 600));
    const Vec3 ledgeAt = game->Object("Ledge").transform.Position();
    hero.transform.SetPosition(Vec3(ledgeAt.x, ledgeAt.y + 0.25f, 0));
    game->Frames(3);
    EXPECT_FALSE(platform.IsInvoking("FallPlatform")) << "no drop booked";
    ASSERT_TRUE(game->RunUntil([&] { return !platform.moveingBack; }, 60));
    game->RunFor(row.delay + 1);
    EXPECT_TRUE(Kinematic(*game)) << "it stays";
    EXPECT_EQ(game->Object("Ledge").transform.Position(), Vec3(0, 0, 0.5f));
    EXPECT_NEAR(hero.transform.Position().y, 0.25f, 0.05f) << "the hero rode it back and stands on it";
    EXPECT_NEAR(hero.transform.Position().x, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(FallingPlatforms, FallingPlatformRows,
                         ::testing::Values(Row{"FallingPlatform", 0.3f, 3, 20},
                                           Row{"FallingPlatformFast", 0.1f, 4, 40}),
                         NameOfCase{});

// Landing, leaving and landing again within 0.3 s books two drops; the second return call comes 3 s
// after the second drop.
TEST(FallingPlatforms, TwoLandingsWithinTheDelayBookTwoDrops) {
    auto game = HeroOnALedge("FallingPlatform");
    auto& platform = game->Find<DroppingPlatform>("Ledge");
    const float first = Landed(*game);
    StepOff(*game);
    game->Frames(6);
    StepOn(*game);
    game->Frames(2);
    StepOff(*game);
    const float second = first + 8 * kFrame; // within two frames
    RunUntil(*game, first + 0.3f + 2 * kFrame);
    EXPECT_FALSE(Kinematic(*game));
    EXPECT_TRUE(platform.IsInvoking("FallPlatform")) << "the second drop is still booked";
    RunUntil(*game, second + 0.3f + 3 * kFrame);
    EXPECT_FALSE(platform.IsInvoking("FallPlatform"));

    RunUntil(*game, first + 3.3f + 2 * kFrame);
    EXPECT_TRUE(platform.moveingBack) << "the first return";
    EXPECT_TRUE(platform.IsInvoking("BackPlatform")) << "the second one is still to come";
    RunUntil(*game, second + 3.3f + 3 * kFrame);
    EXPECT_FALSE(platform.IsInvoking("BackPlatform"));
    EXPECT_TRUE(platform.moveingBack);
}

// Dropped after 0.3 s and gone 1.5 s after the landing, whether it is still falling or lies on the
// ground.
TEST(FallingPlatforms, TheForeverPlatformIsGoneOneAndAHalfSecondsAfterTheLanding) {
    for (const bool groundBelow : {false, true}) {
        SCOPED_TRACE(groundBelow ? "lying on the ground" : "still falling");
        auto game = HeroOnALedge("FallingPlatformForewer", groundBelow);
        const float landed = Landed(*game);
        StepOff(*game);
        RunUntil(*game, landed + 0.3f + 2 * kFrame);
        EXPECT_FALSE(Kinematic(*game));
        RunUntil(*game, landed + 1.5f - 2 * kFrame);
        EXPECT_EQ(CountObjects(*game, "Ledge"), 1);
        if (groundBelow) {
            EXPECT_NEAR(game->Object("Ledge").transform.Position().y, -1.25f, 0.05f) << "landed on the floor";
        }
        RunUntil(*game, landed + 1.5f + 2 * kFrame);
        EXPECT_EQ(CountObjects(*game, "Ledge"), 0);
    }
}

namespace {

// How the hero comes at the ledge: from where, at what speed, and whether it then climbs on top.
struct Approach {
    const char* name;
    Vec2 from;
    Vec2 velocity;
    bool climbsOn; // pushed up and over the ledge's side once it touches it
};

class FallingPlatformApproach : public ::testing::TestWithParam<Approach> {};

} // namespace

// Only standing on it sets a crumbling slab off: a head knocked on its underside or a run into its
// side leaves it in place, and a hero who climbs on from the side lands then.
TEST_P(FallingPlatformApproach, OnlyALandingSetsItOff) {
    const Approach approach = GetParam();
    auto game = std::make_unique<Harness>();
    const json hero = {{"name", "Hero"},
                       {"tag", "Player"},
                       {"layer", "Player"},
                       {"position", {approach.from.x, approach.from.y}},
                       {"components",
                        {{{"type", "RigidBody"},
                          {"freezeRotation", true},
                          {"velocity", {approach.velocity.x, approach.velocity.y}}},
                         {{"type", "BoxCollider"}, {"size", {0.5f, 1}}}}}};
    game->LoadSceneJson(
        SceneWith({LedgeObject("FallingPlatformForewer"), hero, GroundBox("Floor", 0, -1.75f, 10)}));
    auto& platform = game->Find<DroppingPlatform>("Ledge");
    auto& body = game->Find<RigidBody>("Hero");
    bool touched = false;
    bool booked = false;
    for (int frame = 0; frame < 180 && !booked; ++frame) {
        game->Frame();
        const Vec3 at = game->Object("Hero").transform.Position();
        touched = touched || std::abs(at.x) < 1.3f;
        if (approach.climbsOn && touched && at.x < -1.1f) {
            body.SetVelocity(Vec2(1.5f, 3)); // up the side and over its edge
        }
        booked = platform.IsInvoking("FallPlatform");
    }
    ASSERT_TRUE(touched) << "the hero reached the ledge";
    if (approach.climbsOn) {
        EXPECT_TRUE(booked) << "the landing set it off";
        EXPECT_NEAR(game->Object("Hero").transform.Position().y, 0.75f, 0.05f) << "standing on it";
    } else {
        EXPECT_FALSE(booked);
        EXPECT_TRUE(Kinematic(*game)) << "it stays where it rests";
        EXPECT_EQ(game->Object("Ledge").transform.Position(), Vec3(0, 0, 0.5f));
    }
}

INSTANTIATE_TEST_SUITE_P(FallingPlatforms, FallingPlatformApproach,
                         ::testing::Values(Approach{"HeadKnockedFromBelow", {0, -1.2f}, {0, 6}, false},
                                           Approach{"RunIntoItsSide", {-3, 0}, {5, 0}, false},
                                           Approach{"ClimbedOnFromTheSide", {-3, 0}, {5, 0}, true}),
                         NameOfCase{});
