// The flyer: route requests twice a second only while the hero is within reach and never while one
// waits, the push towards the route's next point, waypoints reached, a failed route leaving the last
// good one, facing its motion, "Attack" close by, and, on the level's real grid, flying round a wall
// to the hero, staying put when no way leads there, and taking a door that opens. Its health: the
// bar, the hurt trigger and one death.
#include "WalkerKit.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/FlyPfHealth.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/ui/Slider.hpp"
#include "player/Bullet.hpp"
#include "support/FakePathfinder.hpp"
#include "support/HeroKit.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::EnemyAI;
using ellor::FlyPfHealth;
using nlohmann::json;

namespace {

const json kAlwaysACoin = {{"dropChance", 100},
                           {"LootTable", {{{"name", "coin"}, {"item", "test/Coin"}, {"dropRarity", 1}}}}};

// A bat as the levels build it: a weightless body with drag, a circle, the route agent, the flyer,
// its health with a hidden bar, and loot; "Model" is the drawn body.
json Loot() {
    json loot = {{"type", "EnemyLoot"}};
    loot.update(kAlwaysACoin);
    return loot;
}

json Bat(float x, float y, json ai = json::object(), json body = json::object()) {
    json rigid = {
        {"type", "RigidBody"}, {"mass", 1}, {"gravityScale", 0}, {"linearDrag", 1}, {"freezeRotation", true}};
    rigid.update(body);
    json flyer = {{"type", "EnemyAI"}, {"animator", "."}, {"model", "Model"}};
    flyer.update(ai);
    return {
        {"name", "Bat"},
        {"tag", "Enemy"},
        {"layer", "Enemy"},
        {"position", {x, y}},
        {"components",
         {rigid,
          {{"type", "CircleCollider"}, {"radius", 0.3}},
          {{"type", "PathAgent"}, {"straighten", true}},
          {{"type", "Animator"}},
          flyer,
          {{"type", "FlyPfHealth"}, {"ENEMY", "."}, {"healthSlider", "Bar/Slider"}, {"_hiddenSlider", "Bar"}},
          Loot()}},
        {"children",
         {{{"name", "Model"}, {"scale", {1, 1}}},
          {{"name", "Bar"},
           {"active", false},
           {"children", {{{"name", "Slider"}, {"components", {{{"type", "Slider"}}}}}}}}}}};
}

json BodyPoint(float x, float y) {
    return {{"name", "EllorBodyPoint"}, {"position", {x, y}}};
}

// The cave's air: 0.5 cells over x −2 … 22, y −2 … 10, walls on "Ground".
json Grid() {
    return {{"name", "Level"},
            {"components",
             {{{"type", "PathGrid"},
               {"origin", {-2, -2}},
               {"width", 48},
               {"height", 24},
               {"nodeSize", 0.5},
               {"obstacles", {"Ground"}},
               {"agentRadius", 0.4}}}}};
}

std::unique_ptr<Harness> Start(std::vector<json> objects) {
    auto game = std::make_unique<Harness>();
    AddEnemyStandIns(*game);
    objects.push_back(Grid());
    objects.push_back(GroundBox("Floor", 10, 0, 30));
    objects.push_back(Block("Ceiling", 10, 8.5f, 30, 1, "Ground"));
    json scene = {{"format", 1}, {"objects", objects}};
    game->LoadSceneJson(scene.dump());
    GiveEnemyParameters(*game, "Bat");
    return game;
}

// A scripted route service for every agent of the scene, installed before the first frame.
std::shared_ptr<FakePathfinder> ScriptRoutes(Harness& game) {
    auto paths = std::make_shared<FakePathfinder>();
    paths->InstallOn(game.GetScene());
    return paths;
}

Vec2 At(Harness& game, const char* name = "Bat") {
    const Vec3 p = game.Object(name).transform.Position();
    return Vec2(p.x, p.y);
}

} // namespace

TEST(EnemyAI, AsksForARouteTwiceASecondOnlyWhileTheHeroIsWithinReach) {
    auto game = Start({Bat(2, 3), BodyPoint(62, 3)});
    auto paths = ScriptRoutes(*game);
    game->RunFor(2.25f);
    EXPECT_TRUE(paths->Requests().empty()) << "60 away: no route asked for";
    EXPECT_NEAR(At(*game).x, 2, 1e-4f) << "and no move";

    game->Object("EllorBodyPoint").transform.SetPosition(Vec3(40, 3, 0));
    game->RunFor(0.5f);
    ASSERT_EQ(paths->Requests().size(), 1u) << "the next repeating call asks once the hero is within 50";
    EXPECT_EQ(paths->Requests()[0].end, Vec3(40, 3, 0));
    EXPECT_EQ(paths->Requests()[0].start.z, 0);
    game->RunFor(2);
    EXPECT_EQ(paths->Requests().size(), 5u) << "then every 0.5 s";
}

TEST(EnemyAI, NeverAsksWhileARequestWaits) {
    auto game = Start({Bat(2, 3), BodyPoint(10, 3)});
    auto paths = ScriptRoutes(*game);
    paths->holdResults = true;
    game->RunFor(3);
    EXPECT_EQ(paths->Requests().size(), 1u);
    paths->ReleaseAll();
    game->RunFor(0.52f);
    EXPECT_EQ(paths->Requests().size(), 2u) << "asks again at the next call once answered";
}

TEST(EnemyAI, PushesTowardsTheNextPointAndAdvancesWithinReachOfIt) {
    auto game = Start({Bat(2, 3, json::object(), {{"linearDrag", 0}}), BodyPoint(10, 3)});
    auto paths = ScriptRoutes(*game);
    // The route's first point is 2.5 away (within 3: reached at once), the second 6 away, straight up.
    paths->QueueRoute({{2, 5.5f, 0}, {2, 9, 0}});
    game->Frame();
    game->Frame(); // delivered
    EnemyAI& ai = game->Find<EnemyAI>("Bat");
    ASSERT_FALSE(ai.path.error);
    RigidBody& rb = game->Find<RigidBody>("Bat");
    const float before = rb.Velocity().y;
    game->PhysicsTicks(1);
    EXPECT_EQ(ai.currentWaypoint, 1) << "the point within 3 counts as reached in the same tick";
    const float dt = game->Context().clock.FixedDeltaTime();
    EXPECT_NEAR(rb.Velocity().y - before, 200 * dt * dt, 1e-3f) << "a force of speed × step, mass 1";
    EXPECT_NEAR(rb.Velocity().x, 0, 1e-5f);
}

TEST(EnemyAI, AFailedRouteLeavesTheLastGoodOneInUse) {
    auto game = Start({Bat(2, 3), BodyPoint(10, 3)});
    auto paths = ScriptRoutes(*game);
    paths->QueueRoute({{2, 3, 0}, {12, 3, 0}});
    paths->QueueError();
    paths->QueueError();
    game->RunFor(1.1f);
    ASSERT_EQ(paths->Requests().size(), 3u);
    EnemyAI& ai = game->Find<EnemyAI>("Bat");
    ASSERT_FALSE(ai.path.error);
    EXPECT_EQ(ai.path.points.back(), Vec3(12, 3, 0));
    EXPECT_GT(At(*game).x, 2.2f) << "still flying the first route";
}

TEST(EnemyAI, FacesItsHorizontalMotionTheArtFacingLeft) {
    struct Case {
        const char* name;
        float velocityX;
        float scaleX;
    };
    const Case cases[] = {{"moving right: mirrored", 2, -1},
                          {"moving left: as drawn", -2, 1},
                          {"nearly still: kept", 0.01f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({Bat(2, 3, {{"speed", 0}}), BodyPoint(10, 3)});
        auto paths = ScriptRoutes(*game);
        paths->QueueRoute({{2, 3, 0}, {9, 3, 0}});
        game->Frames(2);
        game->Find<RigidBody>("Bat").SetVelocity(Vec2(c.velocityX, 0));
        game->PhysicsTicks(1);
        EXPECT_FLOAT_EQ(game->Object("Bat/Model").transform.LocalScale().x, c.scaleX);
    }
}

TEST(EnemyAI, AttacksEveryFrameWithinReachEvenWhenNotFollowing) {
    auto game = Start({Bat(2, 3, {{"followEnabled", false}}), BodyPoint(11, 3)});
    auto paths = ScriptRoutes(*game);
    Animator& anim = game->Find<Animator>("Bat");
    game->Frames(3);
    EXPECT_TRUE(anim.IsTriggerSet("Attack")) << "9 away, within 10";
    anim.ResetTrigger("Attack");
    game->Frame();
    EXPECT_TRUE(anim.IsTriggerSet("Attack")) << "again the next frame";
    anim.ResetTrigger("Attack");
    game->Object("EllorBodyPoint").transform.SetPosition(Vec3(12.5f, 3, 0));
    game->Frames(3);
    EXPECT_FALSE(anim.IsTriggerSet("Attack"));
    EXPECT_TRUE(paths->Requests().empty()) << "following switched off asks for nothing";
}

json MainCamera(float x, float y) {
    return {{"name", "MainCamera"},
            {"tag", "MainCamera"},
            {"position", {x, y, -10}},
            {"components", {{{"type", "Camera"}, {"size", 2}}}}}; // a view 7.1 wide and 4 high
}

// A roosting bat sleeps while it is off screen, however near the hero, and hunts once it was seen,
// on screen or not; a camera's view decides nothing for a bat that does not wait for it.
TEST(EnemyAI, ARoostingBatWakesOnlyOnceItIsOnScreen) {
    struct Case {
        const char* name;
        bool wakesInView;
        bool followsOffScreen;
    };
    for (const Case c : {Case{"roosting", true, false}, Case{"summoned", false, true}}) {
        SCOPED_TRACE(c.name);
        // The bat 2.6 above the view's top edge and 5 from the hero.
        auto game =
            Start({Bat(10, 7.6f, {{"wakesInView", c.wakesInView}}), BodyPoint(13, 3.6f), MainCamera(10, 3)});
        auto paths = ScriptRoutes(*game);
        EnemyAI& ai = game->Find<EnemyAI>("Bat");
        game->RunFor(1.1f);
        EXPECT_EQ(ai.Awake(), c.followsOffScreen);
        EXPECT_EQ(paths->Requests().empty(), !c.followsOffScreen);
        if (!c.wakesInView) {
            continue;
        }
        game->Object("MainCamera").transform.SetPosition(Vec3(10, 6, -10)); // the bat 1.6 above the centre
        game->RunFor(0.6f);
        EXPECT_TRUE(ai.Awake());
        ASSERT_EQ(paths->Requests().size(), 1u) << "asks at the next call once seen";
        game->Object("MainCamera").transform.SetPosition(Vec3(30, 3, -10));
        game->RunFor(1);
        EXPECT_EQ(paths->Requests().size(), 3u) << "out of sight again, it keeps hunting";
    }
}

TEST(EnemyAI, FliesRoundAWallToTheHeroOnTheLevelsGrid) {
    // A wall from the floor to y 6 between the bat and the hero: the way is over it, under the ceiling.
    auto game = Start({Bat(2, 2), BodyPoint(16, 1.5f), Block("Wall", 9, 3, 1, 6, "Ground")});
    game->Frame();
    float highest = 0;
    bool reached = false;
    for (int frame = 0; frame < 60 * 20 && !reached; ++frame) {
        game->Frame();
        const Vec2 at = At(*game);
        highest = std::max(highest, at.y);
        ASSERT_FALSE(at.x > 8.2f && at.x < 9.8f && at.y < 6.2f)
            << "through the wall at " << at.x << ", " << at.y;
        reached = glm::length(at - Vec2(16, 1.5f)) < 1.5f;
    }
    EXPECT_TRUE(reached) << "the bat is at " << At(*game).x << ", " << At(*game).y;
    EXPECT_GT(highest, 6) << "over the wall";
}

TEST(EnemyAI, StaysPutWhileNoWayLeadsToTheHeroAndTakesTheDoorOnceOpen) {
    // The hero sealed behind a door wall from floor to ceiling: every route fails.
    auto game = Start({Bat(2, 3), BodyPoint(16, 1.5f), Block("Door", 9, 4, 1, 8, "Ground")});
    game->RunFor(2);
    EnemyAI& ai = game->Find<EnemyAI>("Bat");
    EXPECT_TRUE(ai.path.error) << "no route found";
    EXPECT_LT(glm::length(At(*game) - Vec2(2, 3)), 0.01f) << "no push anywhere for 2 s";

    game->Find<BoxCollider>("Door").SetEnabled(false);
    EXPECT_TRUE(game->RunUntil([&] { return glm::length(At(*game) - Vec2(16, 1.5f)) < 1.5f; }, 60 * 15))
        << "the grid sees the open door; the bat is at " << At(*game).x << ", " << At(*game).y;
}

TEST(FlyPfHealth, TheHerosShotHurtsItAndTheSecondHitKillsItOnce) {
    auto game = Start({Bat(4, 1, {{"followEnabled", false}})});
    game->Frame();
    FlyPfHealth& health = game->Find<FlyPfHealth>("Bat");
    Animator& anim = game->Find<Animator>("Bat");
    const TemplateRef shot = game->Context().Assets().LoadTemplate("projectiles/VenomBolt");
    Instantiate(game->GetScene(), *shot, Vec3(2, 1, 0), Quat(1, 0, 0, 0));
    ASSERT_TRUE(game->RunUntil([&] { return health._health < 2; }, 120))
        << "reached through the damage table";
    EXPECT_FLOAT_EQ(game->Find<Slider>("Bat/Bar/Slider").Value(), health._health / 2);
    EXPECT_TRUE(game->Object("Bat/Bar").ActiveSelf());
    EXPECT_TRUE(anim.IsTriggerSet("takeDamage"));

    health.TakeDamage(5);
    health.TakeDamage(5);
    game->Frame();
    EXPECT_FALSE(game->GetScene().Find("Bat"));
    EXPECT_EQ(CountObjects(*game, "Explosion1"), 1);
    EXPECT_EQ(CountObjects(*game, "Coin"), 1) << "one loot roll";
}
