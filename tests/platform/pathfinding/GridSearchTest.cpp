// A* over a bare walk grid: detours, corners, unreachable goals, the fixed tie rule, nearest-cell
// snapping and line-of-sight straightening.
#include "platform/pathfinding/GridSearch.hpp"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Rows top first: '#' blocked, '.' open.
WalkGrid Parse(const std::vector<std::string>& rows) {
    // Needs at least one row, and no row shorter than the first, whose length becomes the width.
    const int height = static_cast<int>(rows.size());
    WalkGrid grid(static_cast<int>(rows.front().size()), height);
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < grid.Width(); ++x) {
            // Text runs from the top down but cell y grows upwards, so the row is flipped: with
            // three rows, r = 0 fills y = 2 and r = 2 fills y = 0.
            grid.SetWalkable({x, height - 1 - r}, rows[r][x] != '#');
        }
    }
    return grid;
}

// Each step moves to one of the eight neighbours, onto an open cell, and a diagonal only with both
// side cells open.
void ExpectLegalSteps(const WalkGrid& grid, const std::vector<Cell>& path) {
    for (const Cell c : path) {
        EXPECT_TRUE(grid.IsWalkable(c)) << c.x << "," << c.y;
    }
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int dx = path[i].x - path[i - 1].x;
        const int dy = path[i].y - path[i - 1].y;
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks still run.
        ASSERT_LE(std::abs(dx), 1);
        ASSERT_LE(std::abs(dy), 1);
        ASSERT_FALSE(dx == 0 && dy == 0);
        if (dx != 0 && dy != 0) {
            // For a step from (1,1) to (2,2) the side cells are (2,1) and (1,2).
            EXPECT_TRUE(grid.IsWalkable({path[i - 1].x + dx, path[i - 1].y}) &&
                        grid.IsWalkable({path[i - 1].x, path[i - 1].y + dy}))
                << "cut the corner at step " << i;
        }
    }
}

// Works the cost out again from the cells alone, 10 for a straight step and 14 for a diagonal one.
// Whole numbers let the tests compare exactly; a path of one cell costs 0.
int Cost(const std::vector<Cell>& path) {
    int cost = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const bool diagonal = path[i].x != path[i - 1].x && path[i].y != path[i - 1].y;
        cost += diagonal ? 14 : 10;
    }
    return cost;
}

} // namespace

TEST(GridSearch, OpenGridGoesStraightAndDiagonalAtOctileCost) {
    const WalkGrid grid(8, 8);
    const auto path = FindCellPath(grid, {0, 0}, {5, 2});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), (Cell{0, 0}));
    EXPECT_EQ(path->back(), (Cell{5, 2}));
    ExpectLegalSteps(grid, *path);
    // Five columns and two rows apart: two diagonal steps cover both rows, three straight ones the
    // remaining columns. Five steps make six cells.
    EXPECT_EQ(Cost(*path), 2 * 14 + 3 * 10);
    EXPECT_EQ(path->size(), 6u);
}

TEST(GridSearch, GoesUnderAWallThatReachesTheTop) {
    // The wall fills column 2 for y = 2 to 4. Going from (1,2) diagonally to (2,1) would cut its
    // corner, so the route must come down to (1,1) before it crosses.
    const WalkGrid grid = Parse({
        "..#...",
        "..#...",
        "..#...",
        "......",
        "......",
    });
    const auto path = FindCellPath(grid, {0, 3}, {4, 3});
    ASSERT_TRUE(path);
    ExpectLegalSteps(grid, *path);
    // Down and across (24), under the wall's foot (10 + 10), up and across (24).
    EXPECT_EQ(Cost(*path), 68);
    EXPECT_NE(std::find(path->begin(), path->end(), Cell{2, 1}), path->end()) << "passes just under the wall";
}

TEST(GridSearch, NeverSqueezesBetweenDiagonalBlocks) {
    // Each grid has a gap only diagonal moves could use; the route must go the long way or fail.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        Cell from;
        Cell to;
        bool reachable;
        int cost;
    };
    // Straight through, the last two would cost 28 and 14. In the second, the middle block touches
    // every diagonal short cut, leaving four straight steps. In the third, (1,1) and (2,2) touch
    // only between two blocks, so the way round takes six straight steps.
    const std::vector<Case> cases{
        {"checker gap", {"..#", ".#.", "#.."}, {0, 2}, {2, 0}, false, 0},
        {"corner past one block", {"...", ".#.", "..."}, {0, 0}, {2, 2}, true, 40},
        {"diagonal pair", {"....", ".#..", "..#.", "...."}, {1, 1}, {2, 2}, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WalkGrid grid = Parse(c.rows);
        const auto path = FindCellPath(grid, c.from, c.to);
        // Ends the whole test on a mismatch. The cost of an unreachable case is never compared.
        ASSERT_EQ(path.has_value(), c.reachable);
        if (path) {
            ExpectLegalSteps(grid, *path);
            EXPECT_EQ(Cost(*path), c.cost);
        }
    }
}

TEST(GridSearch, BlockedOrUnreachableEndsGiveNothing) {
    const WalkGrid grid = Parse({
        "..#..",
        "..#..",
        "..#..",
    });
    EXPECT_FALSE(FindCellPath(grid, {0, 0}, {4, 0})) << "walled off";
    // The search does not move a blocked end to an open cell; it gives no path at all.
    EXPECT_FALSE(FindCellPath(grid, {0, 0}, {2, 1})) << "goal in the wall";
    EXPECT_FALSE(FindCellPath(grid, {2, 1}, {0, 0})) << "start in the wall";
    EXPECT_FALSE(FindCellPath(grid, {0, 0}, {9, 0})) << "goal off the grid";
    // Start and goal in one cell is a success with that single cell, not an empty result.
    const auto same = FindCellPath(grid, {1, 1}, {1, 1});
    ASSERT_TRUE(same);
    EXPECT_EQ(same->size(), 1u);
}

TEST(GridSearch, EqualRoutesAreChosenTheSameWayEveryTime) {
    // Many routes tie on an open grid; the chosen one is fixed, whatever was searched before.
    const WalkGrid grid(12, 12);
    // Nine columns and three rows apart, the cheapest route has three diagonal and six straight
    // steps in any order, which makes 84 equal routes to choose from.
    const auto first = FindCellPath(grid, {1, 1}, {10, 4});
    ASSERT_TRUE(first);
    (void)FindCellPath(grid, {10, 4}, {1, 1});
    (void)FindCellPath(grid, {0, 11}, {11, 0});
    // The two searches in between would change this answer if anything they left behind influenced
    // the choice.
    const auto again = FindCellPath(grid, {1, 1}, {10, 4});
    ASSERT_TRUE(again);
    EXPECT_EQ(*first, *again);
    EXPECT_EQ(Cost(*first), 3 * 14 + 6 * 10);
}

TEST(GridSearch, NearestWalkableSnapsOutOfBlockedCells) {
    // Columns 1 to 3 are blocked for y = 1 and 2. Points are in cell units, so (1.2, 2.5) lies in
    // blocked cell (1,2): the centre to its left is 0.7 away, the one above about 1.04.
    const WalkGrid grid = Parse({
        ".....",
        ".###.",
        ".###.",
        ".....",
    });
    EXPECT_EQ(NearestWalkable(grid, {0.5f, 0.5f}), (Cell{0, 0})) << "an open cell is kept";
    EXPECT_EQ(NearestWalkable(grid, {1.2f, 2.5f}), (Cell{0, 2})) << "left edge is nearest";
    EXPECT_EQ(NearestWalkable(grid, {3.9f, 1.5f}), (Cell{4, 1})) << "right edge is nearest";
    EXPECT_EQ(NearestWalkable(grid, {2.5f, 2.9f}), (Cell{2, 3})) << "top edge is nearest";
    // With no open cell anywhere there is nothing to snap to, and the result is empty.
    EXPECT_FALSE(NearestWalkable(Parse({"##", "##"}), {0.5f, 0.5f}));
}

TEST(GridSearch, SegmentsThroughCornersNeedBothSideCellsOpen) {
    const WalkGrid grid = Parse({
        "...",
        ".#.",
        "...",
    });
    // Cell (x, y) covers x to x + 1, so adding 0.5 gives its centre; the block here covers 1 to 2
    // on both axes.
    EXPECT_TRUE(SegmentClear(grid, {0.5f, 0.5f}, {2.5f, 0.5f}));
    EXPECT_FALSE(SegmentClear(grid, {0.5f, 1.5f}, {2.5f, 1.5f})) << "straight through the block";
    EXPECT_FALSE(SegmentClear(grid, {0.5f, 0.5f}, {2.5f, 2.5f})) << "diagonal through the block";
    // This line meets the block only at the point (1,2), and that contact is enough to refuse it.
    EXPECT_FALSE(SegmentClear(grid, {0.5f, 1.5f}, {1.5f, 2.5f})) << "touches the block's corner";
    EXPECT_TRUE(SegmentClear(grid, {0.5f, 2.5f}, {0.5f, 0.5f}));
    // The end's y is 3.5 on a grid three cells high.
    EXPECT_FALSE(SegmentClear(grid, {0.5f, 0.5f}, {0.2f, 1.5f + 2.0f})) << "ends off the grid";
}

TEST(GridSearch, StraighteningKeepsOnlyClearSegments) {
    const WalkGrid grid = Parse({
        "........",
        "...#....",
        "...#....",
        "...#....",
        "........",
    });
    const auto cells = FindCellPath(grid, {0, 2}, {7, 2});
    ASSERT_TRUE(cells);
    std::vector<Vec2> points;
    for (const Cell c : *cells) {
        // Straightening works on points in cell units, so each cell is replaced by its centre.
        points.emplace_back(static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f);
    }
    const std::vector<Vec2> straight = StraightenPoints(grid, points);
    EXPECT_LT(straight.size(), points.size());
    // Start and goal share row 2, where cell (3,2) is blocked, so at least one turning point must
    // remain.
    EXPECT_GE(straight.size(), 3u) << "the wall is in the way of one straight line";
    EXPECT_EQ(straight.front(), points.front());
    EXPECT_EQ(straight.back(), points.back());
    for (std::size_t i = 1; i < straight.size(); ++i) {
        // Dropping points may join cells far apart, so each new segment is tested against the grid
        // again.
        EXPECT_TRUE(SegmentClear(grid, straight[i - 1], straight[i])) << "segment " << i;
    }
}
