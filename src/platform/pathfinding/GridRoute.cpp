/*
 * Computes a world-space route by converting both ends to grid units, where one cell is one unit,
 * snapping them to walkable cells, searching cell by cell and converting the points back.
 * Straightening happens in grid units, before the conversion. Every failure returns
 * PathResult::Failed.
 */
#include "platform/pathfinding/GridRoute.hpp"

#include "platform/pathfinding/GridSearch.hpp"
#include "platform/pathfinding/PathGrid.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The point in grid units to route from or to: the point itself in a walkable cell, else the centre
// of the nearest walkable cell.
std::optional<Vec2> Snapped(const WalkGrid& cells, Vec2 point) {
    const std::optional<Cell> cell = NearestWalkable(cells, point);
    if (!cell) {
        return std::nullopt;
    }
    const Cell own{static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
    // NearestWalkable returns the point's own cell when that is open, so the exact point can stay.
    // If (2.3, 4.8) is blocked and cell (3, 4) is nearest, the result is (3.5, 4.5).
    if (*cell == own) {
        return point;
    }
    return Vec2(static_cast<float>(cell->x) + 0.5f, static_cast<float>(cell->y) + 0.5f);
}

Cell CellUnder(Vec2 point) {
    return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
}

} // namespace

PathResult ComputeGridRoute(PathGrid& grid, Vec3 start, Vec3 end, bool straighten) {
    if (!grid.CellOf(Vec2(end))) {
        return PathResult::Failed();
    }
    const WalkGrid& cells = grid.Cells();
    if (cells.Width() == 0 || cells.Height() == 0) {
        return PathResult::Failed();
    }
    // A start beyond the grid is moved onto the nearest point just inside it.
    Vec2 from = grid.ToGridUnits(Vec2(start));
    // Must come before the clamp, which lets NaN through; converting NaN to an int cell is
    // undefined.
    if (!std::isfinite(from.x) || !std::isfinite(from.y)) {
        return PathResult::Failed();
    }
    // The upper limit is the largest float below the size: at width 10 a far start floors to cell
    // 9, not to 10, which is outside.
    from.x = std::clamp(from.x, 0.0f, std::nextafter(static_cast<float>(cells.Width()), 0.0f));
    from.y = std::clamp(from.y, 0.0f, std::nextafter(static_cast<float>(cells.Height()), 0.0f));
    const std::optional<Vec2> a = Snapped(cells, from);
    const std::optional<Vec2> b = Snapped(cells, grid.ToGridUnits(Vec2(end)));
    if (!a || !b) {
        return PathResult::Failed();
    }
    const auto route = FindCellPath(cells, CellUnder(*a), CellUnder(*b));
    if (!route) {
        return PathResult::Failed();
    }
    std::vector<Vec2> points;
    points.reserve(route->size() + 1);
    points.push_back(*a);
    // The first and last cells are skipped because the exact ends stand in for them. A route of
    // one cell skips the loop and still gives two points, hence the extra one reserved.
    for (std::size_t i = 1; i + 1 < route->size(); ++i) {
        const Cell c = (*route)[i];
        points.emplace_back(static_cast<float>(c.x) + 0.5f, static_cast<float>(c.y) + 0.5f);
    }
    points.push_back(*b);
    if (straighten) {
        points = StraightenPoints(cells, points);
    }
    std::vector<Vec3> world;
    world.reserve(points.size());
    for (const Vec2 p : points) {
        world.emplace_back(grid.FromGridUnits(p), start.z);
    }
    return PathResult::Route(std::move(world));
}

} // namespace platform
