#pragma once
// A* over a walk grid: eight neighbours, a diagonal step only when both cells beside it are walkable
// (no squeezing past a corner), octile distance as the heuristic. Steps cost 10 straight and 14
// diagonal, so costs are exact integers, and ties are broken by a fixed rule (lower estimate to the
// goal, then lower cell index), so the same request always gives the same cells.
#include "platform/base/Math.hpp"
#include "platform/pathfinding/WalkGrid.hpp"

#include <optional>
#include <vector>

namespace platform {

// The cells from `from` to `to`, both included; nullopt when either is blocked or no route joins them.
std::optional<std::vector<Cell>> FindCellPath(const WalkGrid& grid, Cell from, Cell to);

// The walkable cell whose centre is nearest to `point` (in cell units, cell (0,0) spanning [0,1)²);
// ties go to the lower cell index. nullopt when the grid has no walkable cell.
std::optional<Cell> NearestWalkable(const WalkGrid& grid, Vec2 point);

// True when the straight segment between two points (in cell units) crosses only walkable cells,
// including both cells beside any grid corner it passes exactly through.
bool SegmentClear(const WalkGrid& grid, Vec2 from, Vec2 to);

// Drops the points a straight clear segment can skip: from each kept point, the farthest later point
// still in clear sight is kept next. First and last points always stay.
std::vector<Vec2> StraightenPoints(const WalkGrid& grid, const std::vector<Vec2>& points);

} // namespace platform
