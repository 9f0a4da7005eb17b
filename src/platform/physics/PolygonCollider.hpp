#pragma once
#include "platform/physics/Collider.hpp"
#include "platform/physics/PolygonDecomposition.hpp"

namespace platform {

// A simple polygon, concave or convex, split into convex pieces for the physics. An outline with zero
// area or crossing itself is refused (logged, no contacts).
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    std::string BuildShapes(std::vector<ColliderShape>& out) const override;
    void WriteShapeKey(std::vector<float>& key) const override;

    static void Describe(TypeBuilder<PolygonCollider>& type);

private:
    // The split is redone only when the outline changes.
    mutable std::vector<Vec2> splitFor;
    mutable PolygonPieces split;
    mutable bool splitDone = false;
};

} // namespace platform
