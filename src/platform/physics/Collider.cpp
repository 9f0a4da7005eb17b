/*
 * Ties a collider's life to the physics world: enabling enters it, while disabling or a destroy
 * request takes it out. Entering finds the world through the scene, but leaving uses the stored
 * world and happens only while a proxy exists, so a collider that never entered is left alone.
 */
#include "platform/physics/Collider.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/physics/detail/ShapeBuilder.hpp"
#include "platform/physics/detail/WorldState.hpp"

namespace platform {

// Covers a collider deleted while it still has a proxy, so the world's state does not keep one for
// a dead object.
Collider::~Collider() {
    if (proxy && world) {
        world->State().ForgetCollider(*this);
    }
}

PhysicsWorld* Collider::World() const {
    return PhysicsWorld::Find(GetScene());
}

// Builds the shapes afresh from the current fields, so it needs no proxy. Refused shapes count as
// none at all, even if some had already been added.
Bounds2 Collider::Bounds() const {
    std::vector<ColliderShape> shapes;
    if (!BuildShapes(shapes).empty()) {
        shapes.clear();
    }
    return detail::ShapeBounds(shapes, detail::WorldAffine(Object().transform));
}

Ref<RigidBody> Collider::AttachedBody() const {
    return Object().GetComponentInParent<RigidBody>();
}

void Collider::OnEnabled() {
    if (PhysicsWorld* w = World()) {
        w->EnterCollider(*this);
    }
}

void Collider::OnDisabled() {
    if (proxy && world) {
        world->LeaveCollider(*this);
    }
}

void Collider::OnDestroyRequested() {
    if (proxy && world) {
        world->LeaveCollider(*this);
    }
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger)
        .Field("offset", &Collider::offset)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness)
        .Field("density", &Collider::density);
}

} // namespace platform
