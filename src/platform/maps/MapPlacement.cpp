/*
 * Turns a Tiled object's pixel placement into world units. MapUnits holds the scale and the map's
 * pixel height, and PlaceObject uses it to convert the anchor, the size and any vertices. The
 * centre comes last, because it is worked out from the converted size and points and then turned
 * about the anchor.
 */
#include "platform/maps/MapPlacement.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
Vec2 RotateCounterClockwise(Vec2 v, float degrees) {
    const float radians = glm::radians(degrees);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Where the box's centre sits relative to the anchor, in world units, before rotation.
Vec2 CentreFromAnchor(const MapObject& object, const std::vector<Vec2>& worldPoints, Vec2 worldSize) {
    switch (object.shape) {
    // A tile object is anchored at its bottom-left corner, so its centre lies up and to the right.
    // The box shapes below are anchored at the top-left, so theirs lies down and to the right.
    case ObjectShape::Tile:
        return {worldSize.x / 2, worldSize.y / 2};
    case ObjectShape::Rectangle:
    case ObjectShape::Ellipse:
    case ObjectShape::Text:
        return {worldSize.x / 2, -worldSize.y / 2};
    case ObjectShape::Polygon:
    case ObjectShape::Polyline: {
        // Needs at least one point; ReadObject refuses polygons and polylines with too few.
        Vec2 low = worldPoints.front();
        Vec2 high = worldPoints.front();
        for (const Vec2 p : worldPoints) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        return (low + high) / 2.0f;
    }
    case ObjectShape::Point:
        break;
    }
    return {0, 0};
}
} // namespace

MapUnits::MapUnits(const TiledMap& map, float pixelsPerUnit)
    : pixelsPerUnit(pixelsPerUnit), mapHeight(map.PixelHeight()) {
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(pixelsPerUnit > 0)) {
        throw std::invalid_argument("pixels per unit must be positive");
    }
}

Vec2 MapUnits::ToWorld(Vec2 pixel) const {
    // With 32 pixels per unit and a map 320 pixels high, pixel (64, 32) becomes (2, 9).
    return {pixel.x / pixelsPerUnit, (mapHeight - pixel.y) / pixelsPerUnit};
}

Vec2 MapUnits::OffsetToWorld(Vec2 pixelOffset) const {
    return {pixelOffset.x / pixelsPerUnit, -pixelOffset.y / pixelsPerUnit};
}

PlacedObject PlaceObject(const MapObject& object, const ObjectLayer& layer, const MapUnits& units) {
    PlacedObject placed;
    placed.position = units.ToWorld(object.position + layer.offset);
    placed.size = object.size / units.PixelsPerUnit();
    // Tiled turns clockwise on a y-down screen; the same turn in y-up space is counter-clockwise by minus
    // the angle. "0 - x" keeps an unrotated object at +0.
    placed.rotation = 0.0f - object.rotation;
    placed.points.reserve(object.points.size());
    for (const Vec2 p : object.points) {
        placed.points.push_back(units.OffsetToWorld(p));
    }
    // A 64 x 32 pixel rectangle at 32 pixels per unit, turned 90 degrees in Tiled, has size (2, 1)
    // and rotation -90. Its unrotated centre vector (1, -0.5) becomes (-0.5, -1), below and to the
    // left of the anchor.
    placed.centre =
        placed.position +
        RotateCounterClockwise(CentreFromAnchor(object, placed.points, placed.size), placed.rotation);
    return placed;
}

} // namespace platform
