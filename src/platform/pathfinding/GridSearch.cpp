/*
 * Searches a walkability grid: FindCellPath runs A* between two cells, NearestWalkable finds an
 * open cell for a point, and SegmentClear tests a straight line, which StraightenPoints uses to
 * drop needless points from a route. Points are in grid units, so flooring a coordinate gives its
 * cell. The search and the line test share one rule: passing diagonally between cells needs both
 * cells beside the corner to be open.
 */
#include "platform/pathfinding/GridSearch.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>

namespace platform {

namespace {

// Ten times the step lengths 1 and about 1.414, rounded, so costs stay whole numbers and compare
// exactly.
constexpr int straightCost = 10;
constexpr int diagonalCost = 14;

// Octile distance in the same units as the step costs.
int Estimate(Cell a, Cell b) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    // For dx 5 and dy 2 this gives 10 * 5 + 4 * 2 = 58, the same as three straight and two
    // diagonal steps. It never exceeds the real cost, which the search needs to find a cheapest
    // path.
    return straightCost * std::max(dx, dy) + (diagonalCost - straightCost) * std::min(dx, dy);
}

struct OpenEntry {
    int f = 0;
    int h = 0;
    int index = 0;
};

// The priority queue pops the smallest (f, h, index).
struct PopsLater {
    bool operator()(const OpenEntry& a, const OpenEntry& b) const {
        if (a.f != b.f) {
            return a.f > b.f;
        }
        // Among equal totals the cell estimated closer to the goal goes first; the index settles
        // what remains, so the same input always gives the same path.
        if (a.h != b.h) {
            return a.h > b.h;
        }
        return a.index > b.index;
    }
};

constexpr std::array<Cell, 8> steps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

} // namespace

std::optional<std::vector<Cell>> FindCellPath(const WalkGrid& grid, Cell from, Cell to) {
    if (!grid.IsWalkable(from) || !grid.IsWalkable(to)) {
        return std::nullopt;
    }
    const std::size_t count =
        static_cast<std::size_t>(grid.Width()) * static_cast<std::size_t>(grid.Height());
    std::vector<int> cost(count, std::numeric_limits<int>::max());
    std::vector<int> cameFrom(count, -1);
    std::vector<std::uint8_t> closed(count, 0);
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, PopsLater> open;

    const int start = grid.Index(from);
    const int goal = grid.Index(to);
    cost[start] = 0;
    open.push({Estimate(from, to), Estimate(from, to), start});
    bool reached = false;
    while (!open.empty()) {
        const OpenEntry top = open.top();
        open.pop();
        // A cell is pushed again whenever a cheaper way to it turns up, and the older entries stay
        // in the queue. The cheapest comes out first; the rest are dropped here.
        if (closed[top.index]) {
            continue;
        }
        closed[top.index] = 1;
        // Tested when the goal is popped, not when it is first seen, because only then is its cost
        // final.
        if (top.index == goal) {
            reached = true;
            break;
        }
        const Cell at = grid.CellAt(top.index);
        for (const Cell step : steps) {
            const Cell next{at.x + step.x, at.y + step.y};
            if (!grid.IsWalkable(next)) {
                continue;
            }
            const bool diagonal = step.x != 0 && step.y != 0;
            // A step from (2, 2) to (3, 3) needs (3, 2) and (2, 3) open, so routes do not cut the
            // corners of blocked cells.
            if (diagonal &&
                (!grid.IsWalkable({at.x + step.x, at.y}) || !grid.IsWalkable({at.x, at.y + step.y}))) {
                continue;
            }
            const int index = grid.Index(next);
            const int g = cost[top.index] + (diagonal ? diagonalCost : straightCost);
            if (closed[index] || g >= cost[index]) {
                continue;
            }
            cost[index] = g;
            cameFrom[index] = top.index;
            const int h = Estimate(next, to);
            open.push({g + h, h, index});
        }
    }
    if (!reached) {
        return std::nullopt;
    }
    std::vector<Cell> path;
    // The start is closed before any neighbour is examined, so its cameFrom stays -1 and ends the
    // walk. The cells come out goal first and are reversed on return.
    for (int index = goal; index != -1; index = cameFrom[index]) {
        path.push_back(grid.CellAt(index));
    }
    return std::vector<Cell>(path.rbegin(), path.rend());
}

std::optional<Cell> NearestWalkable(const WalkGrid& grid, Vec2 point) {
    const Cell own{static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
    if (grid.IsWalkable(own)) {
        return own;
    }
    // Scans the whole grid and measures to cell centres. With the strict comparison below, the
    // first cell in row order wins a tie; a grid with no open cell gives nothing.
    std::optional<Cell> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) {
            if (!grid.IsWalkable({x, y})) {
                continue;
            }
            const Vec2 d = Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - point;
            const float distance = d.x * d.x + d.y * d.y;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = Cell{x, y};
            }
        }
    }
    return best;
}

// Walks the cells the segment crosses, from border to border. From (0.5, 0.5) to (3.5, 1.5), nextX
// is 0.167 and nextY 0.5: the walk enters (1, 0), then both are 0.5, a corner, so (2, 0) and (1,
// 1) must be open before it enters (2, 1) and finally (3, 1).
bool SegmentClear(const WalkGrid& grid, Vec2 from, Vec2 to) {
    Cell at{static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y))};
    const Cell end{static_cast<int>(std::floor(to.x)), static_cast<int>(std::floor(to.y))};
    if (!grid.IsWalkable(at) || !grid.IsWalkable(end)) {
        return false;
    }
    const Vec2 d = to - from;
    const float infinity = std::numeric_limits<float>::infinity();
    // An axis without movement gets an infinite parameter, so its border is never the next one and
    // nothing is divided by zero.
    const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
    const int stepY = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    // Parameter along the segment (0..1) at the next vertical / horizontal cell border.
    float nextX = stepX == 0 ? infinity : (static_cast<float>(stepX > 0 ? at.x + 1 : at.x) - from.x) / d.x;
    float nextY = stepY == 0 ? infinity : (static_cast<float>(stepY > 0 ? at.y + 1 : at.y) - from.y) / d.y;
    const float deltaX = stepX == 0 ? infinity : 1.0f / std::abs(d.x);
    const float deltaY = stepY == 0 ? infinity : 1.0f / std::abs(d.y);
    constexpr float cornerTolerance = 1e-5f;
    // Reaching the end takes at most one step per column and row between the cells; the limit
    // stops the loop if rounding makes the walk miss the end cell.
    const int maxSteps = std::abs(end.x - at.x) + std::abs(end.y - at.y) + 2;
    for (int i = 0; i < maxSteps && !(at == end); ++i) {
        if (std::min(nextX, nextY) > 1.0f) {
            break;
        }
        if (std::abs(nextX - nextY) <= cornerTolerance) {
            // Through a corner: both cells beside it must be open.
            if (!grid.IsWalkable({at.x + stepX, at.y}) || !grid.IsWalkable({at.x, at.y + stepY})) {
                return false;
            }
            at.x += stepX;
            at.y += stepY;
            nextX += deltaX;
            nextY += deltaY;
        } else if (nextX < nextY) {
            at.x += stepX;
            nextX += deltaX;
        } else {
            at.y += stepY;
            nextY += deltaY;
        }
        if (!grid.IsWalkable(at)) {
            return false;
        }
    }
    return true;
}

// Greedy: from each kept point it tries the farthest point first and moves back until the line is
// clear. With points 0 to 4, if 0 to 4 and 0 to 3 are blocked but 0 to 2 is clear, it keeps 2 and
// goes on from there.
std::vector<Vec2> StraightenPoints(const WalkGrid& grid, const std::vector<Vec2>& points) {
    if (points.size() <= 2) {
        return points;
    }
    std::vector<Vec2> kept{points.front()};
    std::size_t from = 0;
    const std::size_t last = points.size() - 1;
    while (from < last) {
        std::size_t next = last;
        // The direct neighbour is taken without a test, so each round advances and the loop ends
        // at the last point.
        while (next > from + 1 && !SegmentClear(grid, points[from], points[next])) {
            --next;
        }
        kept.push_back(points[next]);
        from = next;
    }
    return kept;
}

} // namespace platform
