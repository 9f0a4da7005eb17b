#include "platform/maps/GridMerge.hpp"

#include <utility>

namespace platform {

std::vector<GridRect> MergeGrid(int width, int height, const std::function<int(int x, int y)>& kindAt) {
    std::vector<GridRect> result;
    std::vector<std::size_t> open; // rectangles reaching the previous row, by column
    std::vector<std::size_t> stillOpen;
    for (int y = 0; y < height; ++y) {
        stillOpen.clear();
        std::size_t candidate = 0;
        for (int x = 0; x < width;) {
            const int kind = kindAt(x, y);
            if (kind == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && kindAt(x, y) == kind) {
                ++x;
            }
            const int runWidth = x - start;
            // Both lists run left to right, so one pass finds the rectangle this run may extend.
            while (candidate < open.size() && result[open[candidate]].x < start) {
                ++candidate;
            }
            if (candidate < open.size()) {
                GridRect& above = result[open[candidate]];
                if (above.x == start && above.width == runWidth && above.kind == kind) {
                    ++above.height;
                    stillOpen.push_back(open[candidate]);
                    ++candidate;
                    continue;
                }
            }
            result.push_back({start, y, runWidth, 1, kind});
            stillOpen.push_back(result.size() - 1);
        }
        std::swap(open, stillOpen);
    }
    // Rectangles were opened row by row, left to right: already in the promised order.
    return result;
}

} // namespace platform
