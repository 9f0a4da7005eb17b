/*
 * Copies the map reader's shapes into rectangles one for one and in order, leaving the grouping by
 * kind to BuildStaticGeometry.
 */
#include "platform/maps/TileColliders.hpp"
#include "platform/physics/StaticGeometry.hpp"

namespace platform {

std::vector<GeometryRect> GeometryFromTiles(const std::vector<TileShape>& tiles) {
    std::vector<GeometryRect> rects;
    rects.reserve(tiles.size());
    for (const TileShape& t : tiles) {
        rects.push_back(GeometryRect{t.kind, t.trigger, t.centre, t.size});
    }
    return rects;
}

} // namespace platform
