/*
 * Turns the collider's points into a single chain shape and writes the values that shape depends
 * on into a key of floats. Both work on the local points, and only the built shape has the offset
 * added.
 */
#include "platform/physics/EdgeCollider.hpp"

#include "platform/core/Register.hpp"

namespace platform {

// Returns the reason for a refusal, leaving out untouched, or an empty string once the chain is
// appended.
std::string EdgeCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    if (points.size() < 2 || (loop && points.size() < 3)) {
        return loop ? "an edge loop needs at least three points" : "an edge needs at least two points";
    }
    ColliderShape chain;
    chain.kind = ColliderShape::Kind::Chain;
    chain.loop = loop;
    chain.twoSided = !oneSided;
    chain.points.reserve(points.size());
    for (Vec2 p : points) {
        chain.points.push_back(p + offset);
    }
    out.push_back(std::move(chain));
    return {};
}

// The count comes first, so point lists of different lengths give different keys.
void EdgeCollider::WriteShapeKey(std::vector<float>& key) const {
    key.push_back(static_cast<float>(points.size()));
    key.push_back(loop ? 1.0f : 0.0f);
    key.push_back(oneSided ? 1.0f : 0.0f);
    for (Vec2 p : points) {
        key.push_back(p.x);
        key.push_back(p.y);
    }
}

void EdgeCollider::Describe(TypeBuilder<EdgeCollider>& type) {
    type.Base<Collider>()
        .Field("points", &EdgeCollider::points)
        .Field("loop", &EdgeCollider::loop)
        .Field("oneSided", &EdgeCollider::oneSided);
}

} // namespace platform
