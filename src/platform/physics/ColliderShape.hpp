#pragma once
// A collider's geometry before it meets the physics: primitives in its object's local space, offset
// applied. The world maps them into the body's frame and hands them to Box2D.
#include "platform/base/Math.hpp"

#include <vector>

namespace platform {

struct ColliderShape {
    enum class Kind { Circle, Polygon, Chain };

    Kind kind = Kind::Polygon;
    // Circle: its centre. Polygon: convex, at most eight vertices. Chain: the vertices in order.
    std::vector<Vec2> points;
    // Circle: its radius. Polygon: rounding added around the outline (a box's edge radius).
    float radius = 0;
    // Chain only: closed into a loop; two-sided segments rather than Box2D's one-sided chain.
    bool loop = false;
    bool twoSided = true;

    bool operator==(const ColliderShape&) const = default;
};

// A world-space axis-aligned box.
struct Bounds2 {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

} // namespace platform
