// Collider shapes: polygon splitting, refusals of shapes the physics cannot take, capsules, edges and
// the level's static geometry.
#include "ContactRecorder.hpp"
#include "platform/core/Scene.hpp"
#include "platform/maps/TileColliders.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/PolygonCollider.hpp"
#include "platform/physics/PolygonDecomposition.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/physics/StaticGeometry.hpp"

#include <cmath>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Takes the cross product of each pair of successive edges, wrapping at the end. A left turn is
// positive, so a clockwise outline fails as well as a dented one; (0,0), (1,0), (0,1) gives 1 at
// its first corner. The small tolerance lets collinear points and rounding through. An empty list
// passes, so callers check the size separately.
bool Convex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i];
        const Vec2 b = p[(i + 1) % p.size()];
        const Vec2 c = p[(i + 2) % p.size()];
        if ((b - a).x * (c - b).y - (b - a).y * (c - b).x < -1e-6f) {
            return false;
        }
    }
    return true;
}

// Alternates radius 2.0 and 0.8 counter-clockwise, giving two points per tip. Star(5) has ten
// points 36 degrees apart, and each inner point is a reflex corner because 0.8 lies well inside
// the line between its neighbouring tips.
std::vector<Vec2> Star(int tips) {
    std::vector<Vec2> out;
    for (int i = 0; i < tips * 2; ++i) {
        const float angle = static_cast<float>(i) * 3.14159265f / static_cast<float>(tips);
        const float r = i % 2 == 0 ? 2.0f : 0.8f;
        out.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return out;
}

// Points lie on the unit circle, counter-clockwise from (1, 0).
std::vector<Vec2> RegularPolygon(int n) {
    std::vector<Vec2> out;
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i) * 2 * 3.14159265f / static_cast<float>(n);
        out.emplace_back(std::cos(angle), std::sin(angle));
    }
    return out;
}

} // namespace

TEST(PolygonSplit, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
    };
    // The twelve-gon is already convex but exceeds the eight points allowed per piece, so it must
    // still be split. The clockwise U checks that winding is normalised in the pieces.
    const std::vector<Case> cases = {
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"U shape, clockwise", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}}},
        {"five-pointed star", Star(5)},
        {"convex twelve-gon", RegularPolygon(12)},
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PolygonPieces split = DecomposePolygon(c.outline);
        // A failed split ends the whole test here, so the cases after it do not run.
        ASSERT_TRUE(split.Ok()) << split.error;
        float area = 0;
        for (const auto& piece : split.pieces) {
            EXPECT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(Convex(piece));
            EXPECT_GT(SignedArea(piece), 0.0f) << "counter-clockwise";
            area += SignedArea(piece);
        }
        // Matching totals catch lost or doubly covered area. The L gives 2 + 2 = 4; the U has a
        // signed area of -5 because it is clockwise, hence the absolute value.
        EXPECT_NEAR(area, std::abs(SignedArea(c.outline)), 1e-4f);
    }
}

TEST(PolygonSplit, RefusesOutlinesThePhysicsCannotTake) {
    EXPECT_EQ(DecomposePolygon(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}).error,
              "fewer than three distinct points")
        << "collinear points fold away";
    EXPECT_EQ(DecomposePolygon(std::vector<Vec2>{{0, 0}, {1, 0}}).error, "fewer than three distinct points");
    // The first edge, (0,0) to (3,2), meets the third, (3,0) to (0,1), at x = 1, y = 2/3.
    EXPECT_EQ(DecomposePolygon(std::vector<Vec2>{{0, 0}, {3, 2}, {3, 0}, {0, 1}}).error,
              "the outline crosses itself");
}

TEST(PolygonCollider, ConcaveShapeHoldsABallInsideItsNotch) {
    Harness game(SceneOf({R"({"name":"Cup","components":[{"type":"PolygonCollider",
                                "points":[[0,0],[3,0],[3,2],[2,2],[2,0.5],[1,0.5],[1,2],[0,2]]}]})",
                          R"({"name":"Ball","position":[1.5,4],"components":[{"type":"RigidBody"},
                                {"type":"CircleCollider","radius":0.3}]})"}),
                 Bare());
    game.PhysicsTicks(150);
    // The notch floor is at 0.5 and the radius is 0.3, so the ball's centre rests at 0.8. A convex
    // hull would close the notch at y = 2 and hold the ball near 2.3.
    EXPECT_NEAR(game.Object("Ball").transform.Position().y, 0.8f, 0.03f)
        << "on the notch floor, not on a hull lid";
}

// The three points share one line, so there is no area to collide with. The ball starts above them
// and must fall past without a single recorded contact.
TEST(PolygonCollider, ZeroAreaIsRefusedAndLogged) {
    Harness game(
        SceneOf({R"({"name":"Flat","components":[{"type":"PolygonCollider","points":[[0,0],[1,0],[2,0]]}]})",
                 R"({"name":"Ball","position":[1,1],"components":[{"type":"RigidBody"},
                                {"type":"CircleCollider","radius":0.3},{"type":"ContactRecorder","label":"ball"}]})"}),
        Bare());
    game.PhysicsTicks(100);
    EXPECT_TRUE(game.EngineLogMentions("/Flat")) << "the refusal names the object";
    EXPECT_TRUE(Contacts(game).empty());
    EXPECT_LT(game.Object("Ball").transform.Position().y, -1.0f);
}

TEST(Shapes, CapsuleStandsOnItsRoundedEnd) {
    struct Case {
        const char* direction;
        float width, height, restY;
    };
    // The rest height is half the capsule's vertical extent: 2 / 2 = 1.0 upright and 0.5 / 2 =
    // 0.25 lying down. Frozen rotation keeps the upright one from tipping over, which would change
    // that height.
    for (const Case& c : {Case{"Vertical", 0.5f, 2, 1.0f}, Case{"Horizontal", 2, 0.5f, 0.25f}}) {
        SCOPED_TRACE(c.direction);
        Harness game(
            SceneOf({Ground(), R"({"name":"Pill","position":[0,3],"components":[
                                  {"type":"RigidBody","freezeRotation":true},{"type":"CapsuleCollider","direction":")" +
                                   std::string(c.direction) + R"(","size":[)" + std::to_string(c.width) +
                                   "," + std::to_string(c.height) + "]}]}"}),
            Bare());
        game.PhysicsTicks(150);
        EXPECT_NEAR(game.Object("Pill").transform.Position().y, c.restY, 0.03f);
    }
}

TEST(Shapes, EdgesAreTwoSidedUnlessAskedAndRefuseNearDuplicates) {
    struct Case {
        const char* name;
        const char* edge;
        bool holds;
    };
    // A one-sided edge takes its solid side from the order of its points: right to left holds a
    // ball coming from above, left to right lets it through. In the last case one pair only 0.001
    // apart costs the whole collider, not just the short segment, so the ball falls.
    const Case cases[] = {
        {"two-sided", R"("points":[[-5,0],[0,0.001],[5,0]])", true},
        {"one-sided, drawn right to left", R"("points":[[5,0],[-5,0]],"oneSided":true)", true},
        {"one-sided, drawn left to right", R"("points":[[-5,0],[5,0]],"oneSided":true)", false},
        {"near-duplicate points", R"("points":[[-5,0],[0,0],[0.001,0],[5,0]])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness game(
            SceneOf({R"({"name":"Line","components":[{"type":"EdgeCollider",)" + std::string(c.edge) + "}]}",
                     R"({"name":"Ball","position":[0,2],"components":[{"type":"RigidBody"},
                                    {"type":"CircleCollider","radius":0.25}]})"}),
            Bare());
        game.PhysicsTicks(100);
        const float y = game.Object("Ball").transform.Position().y;
        if (c.holds) {
            EXPECT_NEAR(y, 0.25f, 0.03f);
        } else {
            // Far enough below the line that the ball has passed through it rather than sunk in
            // slightly.
            EXPECT_LT(y, -1.0f);
        }
    }
    // The loop shows only that the ball falls; this shows that the refusal is also logged.
    Harness game(
        SceneOf({R"({"name":"Line","components":[{"type":"EdgeCollider","points":[[0,0],[0.001,0]]}]})"}),
        Bare());
    game.PhysicsTicks(1);
    EXPECT_TRUE(game.EngineLogMentions("closer together"));
}

TEST(StaticGeometryBuild, OneTaggedLayeredObjectPerKind) {
    Harness game(Bare());
    game.LoadSceneJson(SceneOf({R"({"name":"Map"})",
                                R"({"name":"Hero","position":[5,3],"components":[{"type":"RigidBody"},
                                      {"type":"BoxCollider","size":[0.5,0.5]},{"type":"ContactRecorder","label":"hero"}]})"}));
    // The boxes span x -10 to 10 with their top at 0, x 4 to 6 from y 0 to 1, and x 10 to 14 with
    // their top at 3. The two solid entries are deliberately not adjacent, so grouping has to go
    // by kind rather than by neighbouring entries.
    const std::vector<GeometryRect> rects = {
        {"solid", false, {0, -0.5f}, {20, 1}},
        {"Swamp", true, {5, 0.5f}, {2, 1}},
        {"solid", false, {12, 1}, {4, 4}},
    };
    GeometryOptions options;
    // The ray and point queries below run before the first physics tick, so the colliders have to
    // be in the world already.
    options.awakenNow = true;
    options.styleFor = [](const std::string& kind, bool trigger) {
        GeometryKindStyle style;
        style.tag = trigger ? kind : "Wall";
        style.layer = trigger ? 4 : 3;
        return style;
    };
    // Three rectangles of two kinds give two objects, in the order the kinds first appear; the
    // indexes below rely on that.
    const auto made = BuildStaticGeometry(game.Object("Map"), rects, options);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->name, "solid");
    EXPECT_EQ(made[0]->tag, "Wall");
    EXPECT_EQ(made[0]->layer, 3);
    EXPECT_EQ(made[0]->GetComponent<StaticGeometry>()->boxes.size(), 2u)
        << "one object holds the kind's boxes";
    EXPECT_EQ(made[1]->tag, "Swamp");
    EXPECT_TRUE(made[1]->GetComponent<StaticGeometry>()->isTrigger);

    PhysicsWorld& world = PhysicsWorld::Of(game.GetScene());
    // The ray starts at y = 5 and goes down 10 units, meeting the second solid box at y = 3. Its
    // tag shows that the box shares the first one's object.
    EXPECT_EQ(world.Raycast(Vec2(12, 5), Vec2(0, -1), 10).object->tag, "Wall");
    EXPECT_EQ(world.OverlapPoint(Vec2(5, 0.5f)), made[1]->GetComponent<StaticGeometry>().Get())
        << "a filled box: a point wholly inside still overlaps";

    game.PhysicsTicks(100);
    // The log covers all 100 ticks, so the front line is the hero's first contact: it drops from y
    // = 3 through the trigger before reaching the ground.
    EXPECT_EQ(Contacts(game, {"hero:"}).front(), "hero:trigger-enter:Swamp");
    EXPECT_FALSE(Contacts(game, {"hero:collision-stay:solid"}).empty()) << "and lands on the ground below";
}

TEST(StaticGeometryBuild, TakesTheMapReadersTileShapes) {
    TileShape solid;
    solid.kind = "solid";
    solid.centre = {3, 4};
    solid.size = {6, 1};
    TileShape bottom;
    bottom.kind = "Bottom";
    bottom.trigger = true;
    bottom.centre = {1, -5};
    bottom.size = {2, 2};
    // The trigger flag is left unset on the solid shape, so its default is checked too. Centre and
    // size differ in both shapes, which would expose a swap.
    const auto rects = GeometryFromTiles({solid, bottom});
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].kind, "solid");
    EXPECT_FALSE(rects[0].trigger);
    EXPECT_EQ(rects[0].center, Vec2(3, 4));
    EXPECT_EQ(rects[0].size, Vec2(6, 1));
    EXPECT_EQ(rects[1].kind, "Bottom");
    EXPECT_TRUE(rects[1].trigger);
}

TEST(StaticGeometryBuild, SceneDataCanPlaceGeometryBoxes) {
    Harness game(SceneOf({R"({"name":"Level","components":[{"type":"StaticGeometry",
                                "boxes":[{"center":[0,-0.5],"size":[10,1]},{"center":[4,1],"size":[2,2]}]}]})",
                          R"({"name":"Ball","position":[4,4],"components":[{"type":"RigidBody"},
                                {"type":"CircleCollider","radius":0.5}]})"}),
                 Bare());
    game.PhysicsTicks(120);
    // The second box reaches from y 0 to 2 under the ball, so the centre rests at 2 + 0.5 = 2.5.
    // Were only the first box built, it would settle at 0.5.
    EXPECT_NEAR(game.Object("Ball").transform.Position().y, 2.5f, 0.03f);
}
