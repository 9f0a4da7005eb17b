#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

enum class CapsuleDirection { Vertical = 0, Horizontal = 1 };

// A capsule within the box `size` centred on the offset: two circles joined by a box. A capsule no
// longer than it is wide is a circle.
class CapsuleCollider : public Collider {
public:
    Vec2 size{0.5f, 1};
    CapsuleDirection direction = CapsuleDirection::Vertical;

    std::string BuildShapes(std::vector<ColliderShape>& out) const override;
    void WriteShapeKey(std::vector<float>& key) const override;

    static void Describe(TypeBuilder<CapsuleCollider>& type);
};

} // namespace platform
