/*
 * Describes a box to the physics as one four-cornered polygon around the offset, with any rounding
 * passed on as the polygon's radius.
 */
#include "platform/physics/BoxCollider.hpp"

#include "platform/core/Register.hpp"

namespace platform {

std::string BoxCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    // Written as a negated test so that a NaN size is refused too.
    if (!(size.x > 0 && size.y > 0)) {
        return "a box needs a positive size";
    }
    const Vec2 h = size * 0.5f;
    ColliderShape box;
    box.kind = ColliderShape::Kind::Polygon;
    box.points = {offset + Vec2(-h.x, -h.y), offset + Vec2(h.x, -h.y), offset + Vec2(h.x, h.y),
                  offset + Vec2(-h.x, h.y)};
    // The corners stay at the full size and the radius adds to them: a 2 by 1 box with edgeRadius
    // 0.1 spans 2.2 by 1.2.
    box.radius = edgeRadius > 0 ? edgeRadius : 0;
    out.push_back(std::move(box));
    return {};
}

void BoxCollider::WriteShapeKey(std::vector<float>& key) const {
    key.insert(key.end(), {size.x, size.y, edgeRadius});
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size).Field("edgeRadius", &BoxCollider::edgeRadius);
}

} // namespace platform
