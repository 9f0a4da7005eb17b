#pragma once
// From Tiled's pixels (y down) to world units (y up): world = (px / ppu, (mapHeightPx - py) / ppu).
#include "platform/base/Math.hpp"
#include "platform/maps/TiledMap.hpp"

#include <vector>

namespace platform {

inline constexpr float kDefaultPixelsPerUnit = 32;

class MapUnits {
public:
    explicit MapUnits(const TiledMap& map, float pixelsPerUnit = kDefaultPixelsPerUnit);

    Vec2 ToWorld(Vec2 pixel) const;
    // A pixel offset as a world offset: scaled, y flipped, no origin shift.
    Vec2 OffsetToWorld(Vec2 pixelOffset) const;
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    float pixelsPerUnit;
    float mapHeight;
};

// An object of an object layer, placed in the world.
struct PlacedObject {
    // Tiled's anchor, layer offsets included: top-left of a rectangle or ellipse, bottom-left of a tile
    // object, the point itself, the first-point origin of a polygon or polyline.
    Vec2 position{0, 0};
    // Centre of the object's box after rotation about the anchor (for polygons and polylines, of their
    // points' bounding box); a point's centre is its position.
    Vec2 centre{0, 0};
    Vec2 size{0, 0};
    float rotation = 0; // degrees counter-clockwise, as the engine turns things
    // Polygon and polyline vertices relative to position, y up, before rotation.
    std::vector<Vec2> points;
};

PlacedObject PlaceObject(const MapObject& object, const ObjectLayer& layer, const MapUnits& units);

} // namespace platform
