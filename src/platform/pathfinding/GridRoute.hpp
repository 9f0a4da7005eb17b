#pragma once
// A route over a level's path grid. The start and the end snap to the nearest walkable cell when
// theirs is blocked (a start outside the grid is first moved onto its edge); an end outside the grid,
// or one no route reaches, is an error. The first and last points are the start and end themselves
// when their cells are walkable, else the centres of the cells they snapped to; the points between
// are cell centres, or only the turning points when straightened. All points take the start's z.
#include "platform/base/Math.hpp"
#include "platform/pathfinding/PathResult.hpp"

namespace platform {

class PathGrid;

PathResult ComputeGridRoute(PathGrid& grid, Vec3 start, Vec3 end, bool straighten);

} // namespace platform
