#pragma once
#include "platform/physics/Collider.hpp"

namespace platform {

// A box centred on the offset; edgeRadius rounds it and grows it by that much.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    float edgeRadius = 0;

    std::string BuildShapes(std::vector<ColliderShape>& out) const override;
    void WriteShapeKey(std::vector<float>& key) const override;

    static void Describe(TypeBuilder<BoxCollider>& type);
};

} // namespace platform
