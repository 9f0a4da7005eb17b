#pragma once
// Splits a simple polygon, concave or not, into convex pieces small enough for the physics (Box2D takes
// convex polygons of at most eight vertices).
#include "platform/base/Math.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct PolygonPieces {
    std::vector<std::vector<Vec2>> pieces; // each convex, counter-clockwise
    std::string error;                     // why the polygon was refused; empty when it was not

    bool Ok() const { return error.empty(); }
};

// Twice the signed area is what cross products give; this is the area itself (> 0 counter-clockwise).
float SignedArea(std::span<const Vec2> points);

// Refuses fewer than three distinct points, zero area and self-crossing outlines. Either winding.
PolygonPieces DecomposePolygon(std::span<const Vec2> points, std::size_t maxVertices = 8);

} // namespace platform
