// The level grid built from real static colliders: which colliders block, the obstacle mask and the
// agent radius, following the level's changes, world ↔ cell conversion, fields from scene data.
#include "platform/pathfinding/PathGrid.hpp"

#include "PathScenes.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <functional>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// The blocked cells of one row, as a string of '#' and '.'.
std::string Row(PathGrid& grid, int y) {
    // One character per column from left to right, so the position in the string is the cell's x.
    std::string out;
    for (int x = 0; x < grid.width; ++x) {
        out += grid.IsWalkable({x, y}) ? '.' : '#';
    }
    return out;
}

} // namespace

TEST(PathGrid, StaticSolidCollidersBlockAtTheFirstTick) {
    Harness game(
        SceneOf(
            {Grid(), TallWall(), Box("Ledge", {1.5f, 4.5f}, {2.8f, 0.2f}),
             Box("Mist", {8.5f, 1.5f}, {1, 1}, R"(,"isTrigger":true)"),
             R"({"name":"Crate","position":[7.5,3.5],"components":[{"type":"RigidBody","gravityScale":0},)"
             R"({"type":"BoxCollider","size":[1,1]}]})"}),
        Bare());
    auto& grid = game.Find<PathGrid>("Level");
    // Loading the scene does not build the grid; the first frame does.
    EXPECT_FALSE(grid.IsBuilt());
    game.Frame();
    ASSERT_TRUE(grid.IsBuilt());
    EXPECT_EQ(Row(grid, 5), "..........");
    // The ledge spans x 0.1 to 2.9 and y 4.4 to 4.6, which puts it across cells 0 to 2 of row 4;
    // the wall adds column 5.
    EXPECT_EQ(Row(grid, 4), "###..#....") << "the ledge and the wall";
    // The crate sits in the middle of cell (7,3), which would read '#' if moving bodies counted.
    EXPECT_EQ(Row(grid, 3), ".....#....") << "a crate on a body does not block";
    EXPECT_EQ(Row(grid, 1), ".....#....") << "a trigger does not block";
    EXPECT_EQ(Row(grid, 0), ".....#....");
}

TEST(PathGrid, AgentRadiusWidensObstaclesAndTheMaskSelectsLayers) {
    HarnessOptions options = Bare();
    Harness game(options);
    // The layers get their names before the scene is loaded, because its text refers to them by
    // name.
    game.Context().settings.layerNames[3] = "Ground";
    game.Context().settings.layerNames[4] = "Glass";
    game.LoadSceneJson(SceneOf({
        R"({"name":"Level","components":[{"type":"PathGrid","width":10,"height":3,"agentRadius":0.6,"obstacles":["Ground"]}]})",
        Box("Pillar", {2.5f, 1.5f}, {0.4f, 3}, "", R"(,"layer":"Ground")"),
        Box("Pane", {7.5f, 1.5f}, {1, 3}, "", R"(,"layer":"Glass")"),
    }));
    game.Frame();
    auto& grid = game.Find<PathGrid>("Level");
    // The pillar spans x 2.3..2.7: centres within 0.6 of it are 1.5, 2.5 and 3.5 (1.5 is 0.8 away: open).
    EXPECT_EQ(Row(grid, 1), "..#.......") << "0.6 reaches only the pillar's own cell";
    grid.agentRadius = 0.9f;
    // The radius is used when cells are tested, so a new value needs a rebuild to show.
    grid.Rebuild();
    // The centres at 1.5 and 3.5 are 0.8 from the pillar's sides and now fall within the radius;
    // 0.5 and 4.5 are 1.8 away and stay open.
    EXPECT_EQ(Row(grid, 1), ".###......") << "0.9 reaches the cells beside it; the glass layer never blocks";
}

TEST(PathGrid, FollowsFixedGeometryAsTheLevelChanges) {
    // Each change is made after the grid was built; the next reading of the cells must show it.
    struct Case {
        const char* name;
        std::function<void(Harness&)> change;
        const char* row2; // cell row 2 after the change (the wall stands on column 5 before)
    };
    // Gate starts at x = 20, far right of the ten columns, so only the case that moves it to 0.5
    // brings it into view, in column 0.
    const Case cases[] = {
        {"a wall created later",
         [](Harness& game) {
             SceneObject& wall = game.GetScene().CreateObject("Late");
             wall.layer = 3;
             wall.transform.SetPosition(Vec3(2.5f, 2.5f, 0));
             wall.AddComponent<BoxCollider>().size = Vec2(1, 4);
         },
         "..#..#...."},
        {"a door's collider switched off",
         [](Harness& game) { game.Find<BoxCollider>("Wall").SetEnabled(false); }, ".........."},
        {"a wall destroyed", [](Harness& game) { game.GetScene().Destroy(game.Object("Wall")); },
         ".........."},
        {"a wall deactivated", [](Harness& game) { game.Object("Wall").SetActive(false); }, ".........."},
        {"a wall moved by code",
         [](Harness& game) { game.Object("Wall").transform.SetPosition(Vec3(8.5f, 2.5f, 0)); }, "........#."},
        {"a static body's wall moved by code",
         [](Harness& game) { game.Object("Gate").transform.SetPosition(Vec3(0.5f, 2.5f, 0)); }, "#....#...."},
        {"a wall moved off the obstacle layers", [](Harness& game) { game.Object("Wall").layer = 4; },
         ".........."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HarnessOptions options = Bare();
        // A new level for each case, so one change cannot carry over into the next.
        Harness game(options);
        game.Context().settings.layerNames[3] = "Ground";
        game.LoadSceneJson(SceneOf(
            {Grid(R"(,"obstacles":["Ground"])"),
             Box("Wall", {5.5f, 2.5f}, {1, 5}, "", R"(,"layer":"Ground")"),
             R"({"name":"Gate","layer":"Ground","position":[20,2.5],"components":[{"type":"RigidBody","bodyType":"Static"},)"
             R"({"type":"BoxCollider","size":[1,5]}]})"}));
        game.Frame();
        auto& grid = game.Find<PathGrid>("Level");
        // Confirms the starting cells, and reads them before the change so that the later reading
        // has something to bring up to date.
        ASSERT_EQ(Row(grid, 2), ".....#....");
        c.change(game);
        game.Frame();
        EXPECT_EQ(Row(grid, 2), c.row2);
        // None of the walls reaches row 5, before or after its change.
        EXPECT_EQ(Row(grid, 5), "..........") << "cells the change did not reach stay as they were";
    }
}

TEST(PathGrid, CatchesUpWithMoreChangesThanAreKept) {
    Harness game(SceneOf({Grid(), TallWall()}), Bare());
    game.Frame();
    auto& grid = game.Find<PathGrid>("Level");
    // Ten by six cells less the five the wall covers.
    ASSERT_EQ(grid.Cells().WalkableCount(), 55);
    // Far more switches than the physics world keeps notes of, ending with the wall off.
    auto& wall = game.Find<BoxCollider>("Wall");
    for (int i = 1; i <= 300; ++i) {
        wall.SetEnabled(i % 2 == 1); // the last switch (i = 300) leaves it off
        // A step after each switch gives the physics world every change separately. The grid is
        // not read inside the loop, so it falls behind by all of them.
        game.PhysicsTicks(1);
    }
    ASSERT_FALSE(wall.Enabled());
    // All 60 cells are open once the wall is off; a count of 55 would mean the grid had kept its
    // old cells.
    EXPECT_EQ(grid.Cells().WalkableCount(), 60) << "a reader that fell behind looks at every cell again";
}

TEST(PathGrid, RebuildTestsEveryCellAgain) {
    Harness game(SceneOf({Grid(), TallWall()}), Bare());
    game.Frame();
    auto& grid = game.Find<PathGrid>("Level");
    grid.agentRadius = 0.8f;
    // The count stays at 55 because the grid looks for changes in the level's colliders, not in
    // its own fields.
    EXPECT_EQ(grid.Cells().WalkableCount(), 55) << "its own radius is not a change of the level";
    grid.Rebuild();
    // Three columns of six cells are blocked, and 60 - 18 = 42. The corner centre (4.5, 5.5) is
    // about 0.71 from the wall's corner at (5, 5), inside the radius of 0.8.
    EXPECT_EQ(grid.Cells().WalkableCount(), 42) << "columns 4 to 6, the top row's corners included";
}

TEST(PathGrid, ConvertsBetweenWorldPointsAndCells) {
    Harness game(
        SceneOf(
            {R"({"name":"Level","components":[{"type":"PathGrid","origin":[-4,2],"width":4,"height":2,"nodeSize":0.5}]})"}),
        Bare());
    // No frame has run; the conversions need only the origin, the size and the node size.
    auto& grid = game.Find<PathGrid>("Level");
    EXPECT_EQ(grid.CellOf({-4, 2}), (Cell{0, 0}));
    // (-2.01 + 4) / 0.5 is 3.98 and (2.99 - 2) / 0.5 is 1.98, both rounded down.
    EXPECT_EQ(grid.CellOf({-2.01f, 2.99f}), (Cell{3, 1}));
    // (-2 + 4) / 0.5 is 4, one past the last column, while the left and bottom edges belong to the
    // grid.
    EXPECT_FALSE(grid.CellOf({-2, 2.5f})) << "the right edge is outside";
    EXPECT_FALSE(grid.CellOf({-3, 1.99f}));
    // One and a half nodes from the origin on each axis: -4 + 0.75 and 2 + 0.75.
    EXPECT_EQ(grid.CellCenter({1, 1}), Vec2(-3.25f, 2.75f));
    // Nothing is clamped: y = 2 in grid units is the top edge, where CellOf would find no cell.
    EXPECT_EQ(grid.ToGridUnits({-3, 3}), Vec2(2, 2));
    EXPECT_EQ(grid.FromGridUnits({2, 2}), Vec2(-3, 3));
    EXPECT_FALSE(grid.IsWalkable({4, 0})) << "outside the grid is blocked";
    EXPECT_TRUE(grid.IsWalkable({3, 1}));
}

TEST(PathGrid, LevelGeometryBoxesBlock) {
    Harness game(SceneOf({Grid(), R"({"name":"Tiles","components":[{"type":"StaticGeometry","boxes":[)"
                                  R"({"center":[1,0.5],"size":[2,1]},{"center":[8.5,3],"size":[1,2]}]}]})"}),
                 Bare());
    game.Frame();
    auto& grid = game.Find<PathGrid>("Level");
    // The first box spans x 0 to 2 and y 0 to 1, so it fills two cells exactly.
    EXPECT_EQ(Row(grid, 0), "##........");
    EXPECT_EQ(Row(grid, 2), "........#.");
    EXPECT_EQ(Row(grid, 3), "........#.");
    // Two cells from each box: the second spans y 2 to 4 in column 8, and 60 - 4 = 56.
    EXPECT_EQ(grid.Cells().WalkableCount(), 56);
}
