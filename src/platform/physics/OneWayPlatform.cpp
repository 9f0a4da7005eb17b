/*
 * Has no state of its own: enabling or disabling it asks the physics world to rebuild its object's
 * colliders. In a scene without a physics world it does nothing.
 */
#include "platform/physics/OneWayPlatform.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {

void OneWayPlatform::OnEnabled() {
    Changed();
}

void OneWayPlatform::OnDisabled() {
    Changed();
}

void OneWayPlatform::Changed() {
    if (PhysicsWorld* world = PhysicsWorld::Find(GetScene())) {
        world->RebuildCollidersOf(Object());
    }
}

void OneWayPlatform::Describe(TypeBuilder<OneWayPlatform>& /*type*/) {}

} // namespace platform
