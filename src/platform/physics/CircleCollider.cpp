/*
 * Describes a circle to the physics as a single point, the offset, with a radius.
 */
#include "platform/physics/CircleCollider.hpp"

#include "platform/core/Register.hpp"

namespace platform {

std::string CircleCollider::BuildShapes(std::vector<ColliderShape>& out) const {
    // The negated test also refuses NaN; nothing is added to the list in that case.
    if (!(radius > 0)) {
        return "a circle needs a positive radius";
    }
    ColliderShape circle;
    circle.kind = ColliderShape::Kind::Circle;
    circle.points = {offset};
    circle.radius = radius;
    out.push_back(std::move(circle));
    return {};
}

// The radius is the one value special to this shape that can change it.
void CircleCollider::WriteShapeKey(std::vector<float>& key) const {
    key.push_back(radius);
}

void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
    type.Base<Collider>().Field("radius", &CircleCollider::radius);
}

} // namespace platform
