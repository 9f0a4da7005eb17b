// Overlap, ray and circle-cast queries, layer masks, the trigger and start-inside switches, Bounds().
#include "ContactRecorder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Asks a small fixed scene geometric questions and compares the answers with distances worked out
// by hand. The fixture names the layers before it loads the scene, because the objects' JSON
// refers to layers by name, then runs one tick and keeps a pointer to that scene's physics world.
// Ground fills y -1 to 0, the trigger Pool covers x 5 to 7 and y 0 to 2, and Ledge covers x -7 to
// -5 and y 2.75 to 3.25. Tests that change a query switch or disable a collider do so on their own
// fixture instance, so nothing carries over.
class Queries : public ::testing::Test {
protected:
    Queries() : game(Bare()) {
        auto& settings = game.Context().settings;
        settings.layerNames[3] = "Ground";
        settings.layerNames[4] = "Water";
        game.LoadSceneJson(SceneOf({
            R"({"name":"Ground","layer":"Ground","position":[0,-0.5],"components":[{"type":"BoxCollider","size":[40,1]}]})",
            R"({"name":"Pool","layer":"Water","position":[6,1],"components":[{"type":"BoxCollider","size":[2,2],"isTrigger":true}]})",
            R"({"name":"Ledge","layer":"Ground","position":[-6,3],"components":[{"type":"BoxCollider","size":[2,0.5]}]})",
        }));
        game.PhysicsTicks(1);
        world = &PhysicsWorld::Of(game.GetScene());
    }

    Collider* ColliderOf(const char* name) { return &game.Find<BoxCollider>(name); }

    Harness game;
    PhysicsWorld* world = nullptr;
};

} // namespace

TEST_F(Queries, CircleCastStartingInsideReportsDistanceZero) {
    // The centre, 0.2 below the surface, is already in the ground, so the cast has a hit before it
    // moves at all.
    const PhysicsHit hit = world->CircleCast(Vec2(0, -0.2f), 0.3f, Vec2(1, 0), 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, ColliderOf("Ground"));
    EXPECT_EQ(hit.object, &game.Object("Ground"));
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(Queries, CircleCastFindsTheFirstColliderOnItsWay) {
    const PhysicsHit down = world->CircleCast(Vec2(0, 5), 0.5f, Vec2(0, -1), 10);
    ASSERT_TRUE(down);
    EXPECT_EQ(down.collider, ColliderOf("Ground"));
    // The distance is how far the circle's centre travels, not the gap to its contact point: 5
    // down to the surface at 0, less the radius 0.5.
    EXPECT_NEAR(down.distance, 4.5f, 0.02f);
    EXPECT_NEAR(down.point.y, 0.0f, 0.02f);
    EXPECT_NEAR(down.normal.y, 1.0f, 1e-3f) << "the surface faces the caster";

    EXPECT_FALSE(world->CircleCast(Vec2(0, 5), 0.5f, Vec2(0, -1), 4)) << "too short to reach";
    const PhysicsHit ledge = world->CircleCast(Vec2(-6, 6), 0.25f, Vec2(0, -1), 10);
    ASSERT_TRUE(ledge);
    EXPECT_EQ(ledge.collider, ColliderOf("Ledge")) << "the nearer of two in the way";
    // The ledge's top is at 3.25, so the centre travels 2.5. The ground lies in the same path at
    // 5.75, also within the cast's length of 10.
    EXPECT_NEAR(ledge.distance, 6 - 3.25f - 0.25f, 0.02f);
}

TEST_F(Queries, CircleCastAppliesTheMaskAndTheTriggerSwitch) {
    const LayerMask water = world->MaskFromNames({"Water"});
    const PhysicsHit pool = world->CircleCast(Vec2(6, 5), 0.25f, Vec2(0, -1), 10, water);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool.collider, ColliderOf("Pool"));
    EXPECT_NEAR(pool.distance, 5 - 2 - 0.25f, 0.02f);

    EXPECT_EQ(world->CircleCast(Vec2(6, 5), 0.25f, Vec2(0, -1), 10).collider, ColliderOf("Pool"))
        << "triggers are hit by default";
    // With triggers left out, the unmasked cast passes through the pool to the ground below, and
    // the water mask has nothing left to find.
    world->SetQueriesHitTriggers(false);
    EXPECT_EQ(world->CircleCast(Vec2(6, 5), 0.25f, Vec2(0, -1), 10).collider, ColliderOf("Ground"));
    EXPECT_FALSE(world->CircleCast(Vec2(6, 5), 0.25f, Vec2(0, -1), 10, water));
}

TEST_F(Queries, RaycastHitsNearestAndReportsWhereItStarts) {
    // The direction has length 2 on purpose: a distance of 5 shows that distances are in world
    // units, not multiples of the direction vector.
    const PhysicsHit hit = world->Raycast(Vec2(0, 5), Vec2(0, -2), 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, ColliderOf("Ground"));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    EXPECT_FALSE(world->Raycast(Vec2(0, 5), Vec2(0, -1), 4.9f));

    // From the ground's middle the nearest surface is 0.5 away, so a ray of 0.05 cannot reach an
    // edge. A hit can come only from starting inside.
    const PhysicsHit inside = world->Raycast(Vec2(0, -0.5f), Vec2(0, -1), 0.05f);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside.collider, ColliderOf("Ground"));
    EXPECT_EQ(inside.distance, 0.0f);

    world->SetQueriesStartInColliders(false);
    EXPECT_FALSE(world->Raycast(Vec2(0, -0.5f), Vec2(0, -1), 0.05f))
        << "Box2D's own rule: no hit from inside";
    EXPECT_FALSE(world->CircleCast(Vec2(0, -0.2f), 0.3f, Vec2(0, -1), 0.05f));
}

TEST_F(Queries, OverlapCircleFiltersByLayerAndListsAllInSceneOrder) {
    const Vec2 edge(5.2f, 0.1f); // touches both the ground and the pool
    EXPECT_EQ(world->OverlapCircle(edge, 0.3f), ColliderOf("Ground"));
    EXPECT_EQ(world->OverlapCircle(edge, 0.3f, world->MaskFromNames({"Water"})), ColliderOf("Pool"));
    // Ledge is the name of an object here, not of a layer; the mask must come out empty rather
    // than fall back to everything.
    EXPECT_EQ(world->OverlapCircle(edge, 0.3f, LayerMask::Of(world->LayerFromName("Ledge"))), nullptr)
        << "an unknown layer name selects nothing";
    EXPECT_EQ(world->OverlapCircleAll(edge, 0.3f),
              (std::vector<Collider*>{ColliderOf("Ground"), ColliderOf("Pool")}));
    EXPECT_EQ(world->OverlapCircle(Vec2(0, 2), 0.5f), nullptr);

    game.Find<BoxCollider>("Ground").SetEnabled(false);
    // No tick runs between disabling and asking, so the query has to see the change at once.
    EXPECT_EQ(world->OverlapCircle(edge, 0.3f), ColliderOf("Pool")) << "a disabled collider is not there";
}

TEST(Bounds, IsTheShapesWorldBoxWithoutPhysicsMargins) {
    Harness game(SceneOf({R"({"name":"Plank","position":[3,4],"rotation":90,"components":[
                                {"type":"BoxCollider","size":[2,1]}]})",
                          R"({"name":"Ball","position":[-1,0],"scale":2,"components":[
                                {"type":"CircleCollider","radius":0.5,"offset":[1,0]}]})",
                          R"({"name":"Pill","components":[{"type":"CapsuleCollider","size":[0.5,2]}]})"}),
                 Bare());
    // A 2 by 1 box turned by 90° is 1 wide and 2 tall. The tight tolerance would catch the
    // enlarged boxes Box2D keeps for its broad phase.
    const Bounds2 plank = game.Find<BoxCollider>("Plank").Bounds();
    EXPECT_NEAR(plank.Center().x, 3.0f, 1e-5f);
    EXPECT_NEAR(plank.Center().y, 4.0f, 1e-5f);
    EXPECT_NEAR(plank.Size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(plank.Size().y, 2.0f, 1e-5f);
    const Bounds2 ball = game.Find<CircleCollider>("Ball").Bounds();
    // Scale 2 turns the offset 1 into 2 and the radius 0.5 into 1, so the centre is at -1 + 2 = 1.
    EXPECT_NEAR(ball.Center().x, 1.0f, 1e-5f) << "the offset scales with the object";
    EXPECT_NEAR(ball.Extents().x, 1.0f, 1e-5f);
    const Bounds2 pill = game.Object("Pill").GetComponent<Collider>()->Bounds();
    EXPECT_NEAR(pill.Size().x, 0.5f, 1e-5f);
    EXPECT_NEAR(pill.Size().y, 2.0f, 1e-5f);
}
