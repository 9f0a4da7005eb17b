#pragma once
// A body the physics moves: dynamic (forces, gravity, contacts), kinematic (moved by its velocity only)
// or static. Colliders on its object and on descendants without a nearer body belong to it.
//
// Scene data sets the values below; at run time use the setters, which reach the simulation at once.
// Mass is explicit: it survives collider changes and type changes. Constraints freeze x, y and
// rotation; every SetConstraints replaces the whole set.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/physics/BodySettings.hpp"

#include <cstdint>
#include <glm/mat2x2.hpp>

namespace platform {

template <typename T> class TypeBuilder;
class PhysicsWorld;

namespace detail {
struct BodyProxy;
class WorldState;
} // namespace detail

// A body's place in the plane: position, and angle in degrees counter-clockwise.
struct BodyPose {
    Vec2 position{0, 0};
    float angle = 0;
};

// Where a body's parent has taken it since its last step, when the parent is all that moved it (its
// own local pose untouched): the plane map from its pose after that step to its pose now.
struct BodyCarry {
    bool carried = false;
    glm::mat2 linear{1.0f};
    Vec2 shift{0, 0};
};

class RigidBody : public Component {
public:
    ~RigidBody() override;

    BodyType GetBodyType() const { return bodyType; }
    // Re-finds the body's touching pairs at once, so a type toggle makes no exit or enter.
    void SetBodyType(BodyType type);
    bool IsKinematic() const { return bodyType == BodyType::Kinematic; }
    // Kinematic, or back to dynamic.
    void SetKinematic(bool kinematic);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    void SetVelocityX(float x);
    void SetVelocityY(float y);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);
    float Mass() const { return mass; }
    void SetMass(float value);
    float LinearDrag() const { return linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float drag);

    BodyConstraints Constraints() const { return constraints; }
    void SetConstraints(BodyConstraints set);
    bool FreezeRotation() const { return Has(constraints, BodyConstraints::FreezeRotation); }
    // Only the rotation part of the set.
    void SetFreezeRotation(bool freeze);

    bool IsBullet() const { return bullet; }
    void SetBullet(bool continuous);
    // Drawn positions are interpolated between steps (the renderer reads this; transforms stay exact).
    bool Interpolate() const { return interpolate; }
    void SetInterpolate(bool on) { interpolate = on; }

    // Reaches `target` during the next step if nothing is in the way (contacts still resolve); the
    // velocity the body had is restored after that step.
    void MovePosition(Vec2 target);
    // Reaches x = `targetX` during the next step in the same way, while the vertical motion goes on
    // (gravity, a fall, a jump): a walker stepped along the ground still falls off a ledge. The
    // horizontal velocity the body had is restored after that step; the vertical one is the step's.
    void MovePositionX(float targetX);
    // Continuous force, applied over the next step (Δv = F/m·dt) and then cleared.
    void AddForce(Vec2 force);
    // Instant change of momentum (Δv = J/m).
    void AddImpulse(Vec2 impulse);

    // The body's position (its object's position until it is simulated).
    Vec2 Position() const;
    // Degrees, counter-clockwise.
    float Rotation() const;
    bool IsSimulated() const { return proxy != nullptr; }

    // The pose as the last step began (after any teleport it took up) and as it ended; drawing
    // interpolates between them. Both are the current pose until the body has been stepped.
    BodyPose PoseBeforeStep() const;
    BodyPose PoseAfterStep() const;
    // Goes up each time code moves the body's transform (MovePosition, velocity, contacts and a
    // parent carrying it do not), at once: a write not yet taken up by a step already counts. Several
    // writes between two steps count once.
    std::uint32_t TeleportCount() const;
    // How its parent, moved by code, has carried the body since its last step (none after a move of
    // its own, or a new parent).
    BodyCarry CarrySinceStep() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyRequested() override;

    static void Describe(TypeBuilder<RigidBody>& type);

private:
    friend class detail::WorldState;

    PhysicsWorld* World() const;

    BodyType bodyType = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    BodyConstraints constraints = BodyConstraints::None;
    bool freezeRotationData = false; // scene shorthand, merged into the constraints on entry
    bool bullet = false;
    bool interpolate = false;

    // Kept while the body is not simulated, and handed over when it is.
    Vec2 velocity{0, 0};
    float angularVelocity = 0;
    // For the next step.
    bool moving = false;
    bool movingXOnly = false; // MovePositionX: y is left to the simulation
    Vec2 moveTarget{0, 0};
    Vec2 force{0, 0};
    std::uint32_t teleports = 0; // taken up by steps

    detail::BodyProxy* proxy = nullptr;
    PhysicsWorld* world = nullptr;
};

} // namespace platform
