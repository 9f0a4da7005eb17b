/*
 * Stores one byte per cell, row after row from the bottom, and ignores writes outside the grid.
 */
#include "platform/pathfinding/WalkGrid.hpp"

#include <algorithm>

namespace platform {

// The size is computed from the clamped members, not the parameters, so a negative width gives no
// cells.
WalkGrid::WalkGrid(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)),
      walkable(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height), 1) {}

void WalkGrid::SetWalkable(Cell cell, bool value) {
    if (Contains(cell)) {
        walkable[Index(cell)] = value ? 1 : 0;
    }
}

int WalkGrid::WalkableCount() const {
    return static_cast<int>(std::count(walkable.begin(), walkable.end(), std::uint8_t{1}));
}

} // namespace platform
