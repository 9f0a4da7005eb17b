/*
 * Feeds a concave or convex outline to the physics as convex polygon shapes, one for each piece of
 * the cached decomposition. The offset is added after the split, so changing it reuses the cache.
 */
#include "platform/physics/PolygonCollider.hpp"

#include "platform/core/Register.hpp"

namespace platform {

std::string PolygonCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    // splitDone matters for an empty outline, which would otherwise equal the initial splitFor and
    // never reach the decomposition that refuses it.
    if (!splitDone || splitFor != points) {
        split = DecomposePolygon(points);
        splitFor = points;
        splitDone = true;
    }
    if (!split.Ok()) {
        return "polygon refused: " + split.error;
    }
    for (const auto& piece : split.pieces) {
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Polygon;
        shape.points.reserve(piece.size());
        for (Vec2 p : piece) {
            shape.points.push_back(p + offset);
        }
        out.push_back(std::move(shape));
    }
    return {};
}

void PolygonCollider::WriteShapeKey(std::vector<float>& key) const {
    key.push_back(static_cast<float>(points.size()));
    for (Vec2 p : points) {
        key.push_back(p.x);
        key.push_back(p.y);
    }
}

void PolygonCollider::Describe(TypeBuilder<PolygonCollider>& type) {
    type.Base<Collider>().Field("points", &PolygonCollider::points);
}

} // namespace platform
