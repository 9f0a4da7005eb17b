/*
 * Checks that MergeGrid covers the filled cells of a grid with rectangles, each of a single kind.
 * Grids are drawn as text, and Merge passes their cells to MergeGrid through a callback. A table
 * fixes the exact rectangles and their order for small shapes. ExpectExactCover then checks the
 * cover cell by cell, which also works for random grids where no answer is written down.
 */
#include "platform/maps/GridMerge.hpp"

#include "platform/base/Random.hpp"
#include "support/CaseName.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A grid drawn as rows of characters: '.' is empty, any other character is a kind of its own.
struct Grid {
    std::vector<std::string> rows;

    // The first row gives the width for the whole grid, so all rows must be equally long. A grid
    // without rows has width 0.
    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    int KindAt(int x, int y) const {
        const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        // Kind 0 means empty to MergeGrid. Other cells use their character code, so 'X' and 'S'
        // are different kinds.
        return c == '.' ? 0 : c;
    }
};

std::vector<GridRect> Merge(const Grid& grid) {
    return MergeGrid(grid.Width(), grid.Height(), [&](int x, int y) { return grid.KindAt(x, y); });
}

// Every non-empty cell lies in exactly one rectangle, of its kind; no rectangle covers anything else.
void ExpectExactCover(const Grid& grid, const std::vector<GridRect>& rects) {
    // Counts how many rectangles lie on each cell, row after row: in a grid 3 wide, cell (1, 2) is
    // at 2 * 3 + 1 = 7.
    std::vector<int> cover(static_cast<std::size_t>(grid.Width() * grid.Height()), 0);
    for (const GridRect& r : rects) {
        ASSERT_GT(r.width, 0);
        ASSERT_GT(r.height, 0);
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                // This must come before the count below, which would write outside the vector for
                // a cell off the grid. ASSERT leaves only this function, so the calling test goes
                // on.
                ASSERT_TRUE(x >= 0 && x < grid.Width() && y >= 0 && y < grid.Height());
                EXPECT_EQ(grid.KindAt(x, y), r.kind) << "cell " << x << "," << y;
                ++cover[static_cast<std::size_t>(y * grid.Width() + x)];
            }
        }
    }
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            // A filled cell left out shows as 0 and an overlap as 2 or more, and an empty cell
            // must stay at 0.
            EXPECT_EQ(cover[static_cast<std::size_t>(y * grid.Width() + x)], grid.KindAt(x, y) == 0 ? 0 : 1)
                << "cell " << x << "," << y;
        }
    }
}

struct MergeCase {
    const char* label;
    Grid grid;
    std::vector<GridRect> expected; // in the promised order: first row, then column
};

// Short names for the kinds in the table, with the same values KindAt gives for these characters.
constexpr int X = 'X';
constexpr int S = 'S';

class GridMergeCases : public ::testing::TestWithParam<MergeCase> {};

TEST_P(GridMergeCases, GivesTheExpectedRectangles) {
    const MergeCase& c = GetParam();
    const auto rects = Merge(c.grid);
    EXPECT_EQ(rects, c.expected);
    ExpectExactCover(c.grid, rects);
}

// A run of equal cells in a row grows downward only while the next row has a run with the same
// start, width and kind. In the L shape the two single cells join as {0, 0, 1, 2}, but the bottom
// run is 3 wide and becomes {0, 2, 3, 1}, although its first cell lies right below them.
const MergeCase kCases[] = {
    {"empty", {{"...", "..."}}, {}},
    {"no cells at all", {{}}, {}},
    {"full block", {{"XXX", "XXX"}}, {{0, 0, 3, 2, X}}},
    {"single cell", {{"...", ".X.", "..."}}, {{1, 1, 1, 1, X}}},
    {"L shape", {{"X..", "X..", "XXX"}}, {{0, 0, 1, 2, X}, {0, 2, 3, 1, X}}},
    {"upside-down L", {{"XXX", "X..", "X.."}}, {{0, 0, 3, 1, X}, {0, 1, 1, 2, X}}},
    {"checkerboard",
     {{"X.X", ".X.", "X.X"}},
     {{0, 0, 1, 1, X}, {2, 0, 1, 1, X}, {1, 1, 1, 1, X}, {0, 2, 1, 1, X}, {2, 2, 1, 1, X}}},
    {"mixed kinds side by side", {{"XXSS", "XXSS", "..SS"}}, {{0, 0, 2, 2, X}, {2, 0, 2, 3, S}}},
    {"kinds alternate in a row", {{"XSX"}}, {{0, 0, 1, 1, X}, {1, 0, 1, 1, S}, {2, 0, 1, 1, X}}},
    {"same columns, other kind below", {{"XX", "SS"}}, {{0, 0, 2, 1, X}, {0, 1, 2, 1, S}}},
    {"narrower run below stays apart", {{"XXX", "XX."}}, {{0, 0, 3, 1, X}, {0, 1, 2, 1, X}}},
    {"empty row splits a column", {{"XX", "..", "XX"}}, {{0, 0, 2, 1, X}, {0, 2, 2, 1, X}}},
    {"pillars joined by a beam",
     {{"X.X", "XXX", "X.X"}},
     {{0, 0, 1, 1, X}, {2, 0, 1, 1, X}, {0, 1, 3, 1, X}, {0, 2, 1, 1, X}, {2, 2, 1, 1, X}}},
    {"two towers of equal runs", {{"X.X", "X.X", "X.X"}}, {{0, 0, 1, 3, X}, {2, 0, 1, 3, X}}},
    {"run shifted by one", {{"XX.", ".XX"}}, {{0, 0, 2, 1, X}, {1, 1, 2, 1, X}}},
};

INSTANTIATE_TEST_SUITE_P(Table, GridMergeCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return platform::testing::CaseName(info.param.label); });

TEST(GridMerge, CoversRandomGridsExactlyWithFewerRectanglesThanCells) {
    // The fixed seed gives the same grids on each run, so a failure can be repeated.
    Random random(7);
    for (int round = 0; round < 200; ++round) {
        const int width = random.Range(1, 12);
        const int height = random.Range(1, 9);
        Grid grid;
        int cells = 0;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x) {
                // Mostly solid, some of a second kind, some empty: long runs with breaks.
                const int roll = random.Range(0, 10);
                // Rolls 0 to 5 give X, 6 and 7 give S, and the rest are empty.
                row += roll < 6 ? 'X' : roll < 8 ? 'S' : '.';
                cells += row.back() != '.';
            }
            grid.rows.push_back(row);
        }
        const auto rects = Merge(grid);
        ExpectExactCover(grid, rects);
        // Equal counts are allowed, since a grid may have nothing to merge: the checkerboard above
        // has 5 cells and 5 rectangles.
        EXPECT_LE(static_cast<int>(rects.size()), cells);
        // Stops at the first bad grid, so the output is not filled by the rounds after it.
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

TEST(GridMerge, AskedForEachCellWithinTheGrid) {
    int calls = 0;
    const auto rects = MergeGrid(4, 3, [&](int x, int y) {
        EXPECT_TRUE(x >= 0 && x < 4 && y >= 0 && y < 3);
        ++calls;
        return 1;
    });
    EXPECT_EQ(rects, (std::vector<GridRect>{{0, 0, 4, 3, 1}}));
    // 4 times 3 cells need at least 12 calls. More are allowed, so the callback may be asked about
    // a cell again and should answer the same each time.
    EXPECT_GE(calls, 12);
}

} // namespace
