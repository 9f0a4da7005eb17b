#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A circle centred on the offset. Under non-uniform scale it takes the larger scale.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    std::string BuildShapes(std::vector<ColliderShape>& out) const override;
    void WriteShapeKey(std::vector<float>& key) const override;

    static void Describe(TypeBuilder<CircleCollider>& type);
};

} // namespace platform
