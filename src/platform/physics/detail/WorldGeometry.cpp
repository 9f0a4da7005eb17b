// Noting where fixed solid geometry changed (see GeometryChanges).
#include "platform/physics/detail/WorldState.hpp"

#include <algorithm>

namespace platform::detail {

// Merges the world boxes of a static body's non-sensor fixtures into one box per collider and
// notes it under the collider's layer. Fixtures and transform are read as they stand at the call,
// so the place a collider is leaving can only be noted before it moves or loses its fixtures.
void WorldState::NoteGeometry(const ColliderProxy& proxy) {
    if (!proxy.body || proxy.fixtures.empty() || TearingDown()) {
        return;
    }
    const b2Body& body = *proxy.body->body;
    if (body.GetType() != b2_staticBody) {
        return;
    }
    bool any = false;
    b2AABB box;
    for (const b2Fixture* fixture : proxy.fixtures) {
        if (fixture->IsSensor()) {
            continue;
        }
        const b2Shape& shape = *fixture->GetShape();
        for (int32 child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB part;
            shape.ComputeAABB(&part, body.GetTransform(), child);
            // A default b2AABB holds no set values, so the first part is copied and only later
            // ones are combined.
            if (any) {
                box.Combine(part);
            } else {
                box = part;
                any = true;
            }
        }
    }
    // Stays false when all the fixtures are sensors, and then box was never filled.
    if (any) {
        geometry.Note(
            Bounds2{Vec2(box.lowerBound.x, box.lowerBound.y), Vec2(box.upperBound.x, box.upperBound.y)},
            proxy.layer);
    }
}

void WorldState::NoteGeometryOf(const BodyProxy& body) {
    for (const ColliderProxy* member : body.colliders) {
        NoteGeometry(*member);
    }
}

} // namespace platform::detail
