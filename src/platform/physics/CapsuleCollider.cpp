/*
 * Builds a capsule from simple shapes: a circle at each end and a box between them, or a single
 * circle when there is no straight part. Direction only decides which side of the size counts as
 * length, so the same arithmetic serves both ways round.
 */
#include "platform/physics/CapsuleCollider.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/detail/EnumNames.hpp"

#include <algorithm>

namespace platform {

std::string CapsuleCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    if (!(size.x > 0 && size.y > 0)) {
        return "a capsule needs a positive size";
    }
    const bool vertical = direction == CapsuleDirection::Vertical;
    const float width = vertical ? size.x : size.y;
    const float length = vertical ? size.y : size.x;
    // The smaller side sets the radius, which keeps the shape within its size. A vertical 0.5 by 1
    // capsule gets radius 0.25 and half 0.25, so its circles sit 0.25 above and below the offset
    // and reach 0.5 each way.
    const float radius = std::min(width, length) * 0.5f;
    const float half = std::max(0.0f, length * 0.5f - radius);
    const Vec2 axis = vertical ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 across = vertical ? Vec2(1, 0) : Vec2(0, 1);

    auto circle = [&](Vec2 centre) {
        ColliderShape c;
        c.kind = ColliderShape::Kind::Circle;
        c.points = {centre};
        c.radius = radius;
        out.push_back(std::move(c));
    };
    // Here the joining box would have no length. A vertical capsule of 1 by 0.5 ends up as one
    // circle of radius 0.25.
    if (half <= 0) {
        circle(offset);
        return {};
    }
    circle(offset + axis * half);
    circle(offset - axis * half);
    ColliderShape box;
    box.kind = ColliderShape::Kind::Polygon;
    box.points = {offset - axis * half - across * radius, offset - axis * half + across * radius,
                  offset + axis * half + across * radius, offset + axis * half - across * radius};
    out.push_back(std::move(box));
    return {};
}

void CapsuleCollider::WriteShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {size.x, size.y, static_cast<float>(direction)});
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("size", &CapsuleCollider::size)
        .Field("direction", &CapsuleCollider::direction);
}

} // namespace platform
