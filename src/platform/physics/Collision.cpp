/*
 * Gives callers the other side of a collision as references instead of nullable pointers, throwing
 * MissingReference when the pointer they ask for is null.
 */
#include "platform/physics/Collision.hpp"

#include "platform/base/Error.hpp"
#include "platform/physics/Collider.hpp"

namespace platform {

Collider& Collision::OtherCollider() const {
    if (!collider) {
        throw MissingReference("collision without a collider");
    }
    return *collider;
}

SceneObject& Collision::OtherObject() const {
    if (!object) {
        throw MissingReference("collision without an object");
    }
    return *object;
}

SceneObject& Collision::OtherColliderObject() const {
    return OtherCollider().Object();
}

} // namespace platform
