#pragma once
// Greedy merge of a grid of kinds into few rectangles: maximal runs along each row, then runs with the
// same columns and kind in consecutive rows joined into one rectangle.
#include <functional>
#include <vector>

namespace platform {

// Cells, in the grid's own coordinates (x to the right, y as the caller counts rows).
struct GridRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int kind = 0;

    bool operator==(const GridRect&) const = default;
};

// kindAt(x, y) gives each cell's kind; 0 is empty. Every non-empty cell ends up in exactly one rectangle
// of its own kind. Rectangles come sorted by their first row, then by column.
std::vector<GridRect> MergeGrid(int width, int height, const std::function<int(int x, int y)>& kindAt);

} // namespace platform
