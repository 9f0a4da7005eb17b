#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A line through the points (at least two). Two-sided by default; `oneSided` makes a Box2D chain that
// only stops what comes from the right of the direction of travel (a counter-clockwise loop is solid
// from outside). Points closer than the physics' tolerance to the next are refused.
class EdgeCollider : public Collider {
public:
    std::vector<Vec2> points;
    bool loop = false;
    bool oneSided = false;

    std::string BuildShapes(std::vector<ColliderShape>& out) const override;
    void WriteShapeKey(std::vector<float>& key) const override;

    static void Describe(TypeBuilder<EdgeCollider>& type);
};

} // namespace platform
