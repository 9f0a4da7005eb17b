#pragma once
// Which cells of a rectangular grid an agent may occupy. Cell (0, 0) is the lower-left one; x grows
// right, y up. Cells outside the grid read as blocked.
#include <cstdint>
#include <vector>

namespace platform {

struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

class WalkGrid {
public:
    WalkGrid() = default;
    // All cells walkable.
    WalkGrid(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height; }
    bool IsWalkable(Cell cell) const { return Contains(cell) && walkable[Index(cell)] != 0; }
    void SetWalkable(Cell cell, bool value);
    int WalkableCount() const;

    int Index(Cell cell) const { return cell.y * width + cell.x; }
    Cell CellAt(int index) const { return {index % width, index / width}; }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> walkable;
};

} // namespace platform
