#pragma once
// Base of every collider ("the collider" finds any of them). A collider belongs to the nearest rigid
// body on its object or an ancestor; without one it is static and follows its object when code moves
// it. Its enabled flag is its presence in the simulation: disabling, deactivating or destroying it
// ends its contacts at once (exits are sent then), enabling it brings it back.
//
// Geometry comes from the object's world matrix: negative scale and turns about y mirror offsets and
// shapes. Changing a value below takes effect at the next physics step.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/physics/ColliderShape.hpp"

#include <string>
#include <vector>

namespace platform {

template <typename T> class TypeBuilder;
class PhysicsWorld;
class RigidBody;

namespace detail {
struct ColliderProxy;
class WorldState;
} // namespace detail

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};
    float friction = 0.4f;
    float bounciness = 0;
    // Spreads the body's (explicit) mass over its colliders.
    float density = 1;

    ~Collider() override;

    // World box around the shape itself (not the physics' enlarged broad-phase box).
    Bounds2 Bounds() const;
    // The nearest rigid body on this object or an ancestor; empty for a static collider.
    Ref<RigidBody> AttachedBody() const;
    bool IsSimulated() const { return proxy != nullptr; }

    // The shapes in this object's local space, offset applied; returns why they are refused, or "".
    virtual std::string BuildShapes(std::vector<ColliderShape>& out) const = 0;
    // Every value the shapes depend on, compared each step to notice changes.
    virtual void WriteShapeKey(std::vector<float>& key) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyRequested() override;

    static void Describe(TypeBuilder<Collider>& type);

private:
    friend class detail::WorldState;

    PhysicsWorld* World() const;

    detail::ColliderProxy* proxy = nullptr;
    PhysicsWorld* world = nullptr;
};

} // namespace platform
