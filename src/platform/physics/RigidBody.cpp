/*
 * Holds a body's settings in the component and mirrors them into a Box2D body while `proxy` is
 * set. Setters store the value first and then pass it on, so the stored value is there whether or
 * not the body is simulated. Velocities and pose are read from the Box2D body when there is one,
 * otherwise from the stored fields or the object's transform. The enable, disable and destroy
 * callbacks enter and leave the PhysicsWorld, while moves and forces are only recorded here for
 * the next step.
 */
#include "platform/physics/RigidBody.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/detail/B2Convert.hpp"
#include "platform/physics/detail/EnumNames.hpp"
#include "platform/physics/detail/WorldState.hpp"

namespace platform {

namespace {

// Box2D angles are in radians: multiply by this on the way out, divide on the way in.
constexpr float kDegrees = 180.0f / b2_pi;

} // namespace

// A body still registered at this point is dropped with ForgetBody, not with the LeaveBody that
// the callbacks use.
RigidBody::~RigidBody() {
    if (proxy && world) {
        world->State().ForgetBody(*this);
    }
}

PhysicsWorld* RigidBody::World() const {
    return PhysicsWorld::Find(GetScene());
}

void RigidBody::OnEnabled() {
    if (PhysicsWorld* w = World()) {
        w->EnterBody(*this);
    }
}

void RigidBody::OnDisabled() {
    if (proxy && world) {
        world->LeaveBody(*this);
    }
}

void RigidBody::OnDestroyRequested() {
    if (proxy && world) {
        world->LeaveBody(*this);
    }
}

void RigidBody::SetBodyType(BodyType type) {
    // Setting the same type again stops here, so the touching pairs are not searched anew.
    if (bodyType == type) {
        return;
    }
    bodyType = type;
    if (proxy) {
        world->State().ChangeType(*proxy, detail::ToB2(type));
    }
}

void RigidBody::SetKinematic(bool kinematic) {
    SetBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}

// Steps change the Box2D body's velocity, so the live value comes from there; the field answers
// only without a proxy.
Vec2 RigidBody::Velocity() const {
    if (proxy) {
        const b2Vec2 v = proxy->body->GetLinearVelocity();
        return Vec2(v.x, v.y);
    }
    return velocity;
}

void RigidBody::SetVelocity(Vec2 v) {
    velocity = v;
    if (proxy) {
        proxy->body->SetLinearVelocity(b2Vec2(v.x, v.y));
    }
}

// Takes y from Velocity(), not from the field, so a falling body keeps its current fall: at (2,
// -5), an x of 3 gives (3, -5).
void RigidBody::SetVelocityX(float x) {
    SetVelocity(Vec2(x, Velocity().y));
}

void RigidBody::SetVelocityY(float y) {
    SetVelocity(Vec2(Velocity().x, y));
}

float RigidBody::AngularVelocity() const {
    return proxy ? proxy->body->GetAngularVelocity() * kDegrees : angularVelocity;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity = degreesPerSecond;
    if (proxy) {
        proxy->body->SetAngularVelocity(degreesPerSecond / kDegrees);
    }
}

void RigidBody::SetGravityScale(float scale) {
    gravityScale = scale;
    if (proxy) {
        proxy->body->SetGravityScale(scale);
    }
}

void RigidBody::SetMass(float value) {
    mass = value;
    if (proxy) {
        world->State().ApplyMass(*proxy);
    }
}

void RigidBody::SetLinearDrag(float drag) {
    linearDrag = drag;
    if (proxy) {
        proxy->body->SetLinearDamping(drag);
    }
}

void RigidBody::SetAngularDrag(float drag) {
    angularDrag = drag;
    if (proxy) {
        proxy->body->SetAngularDamping(drag);
    }
}

void RigidBody::SetConstraints(BodyConstraints set) {
    constraints = set;
    // The scene shorthand is merged in on entry; left set, it would freeze the rotation again the
    // next time the body enters, whatever `set` says.
    freezeRotationData = false;
    if (proxy) {
        world->State().ApplyConstraints(*proxy);
    }
}

void RigidBody::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? constraints | BodyConstraints::FreezeRotation
                          : constraints & ~BodyConstraints::FreezeRotation);
}

void RigidBody::SetBullet(bool continuous) {
    bullet = continuous;
    if (proxy) {
        proxy->body->SetBullet(continuous);
    }
}

void RigidBody::MovePosition(Vec2 target) {
    // One request is kept: a later MovePosition or MovePositionX before the step replaces this
    // one.
    moving = true;
    movingXOnly = false;
    moveTarget = target;
}

void RigidBody::MovePositionX(float targetX) {
    moving = true;
    movingXOnly = true;
    moveTarget.x = targetX;
}

void RigidBody::AddForce(Vec2 f) {
    // Calls add up until the step: (1, 0) twice acts as (2, 0).
    force += f;
}

// A simulated body takes the impulse only if dynamic, and is woken by it. Before simulation the
// stored velocity changes instead: an impulse of (4, 0) on a mass of 2 adds (2, 0), and a mass
// that is not positive counts as 1.
void RigidBody::AddImpulse(Vec2 impulse) {
    if (proxy) {
        if (proxy->body->GetType() == b2_dynamicBody) {
            proxy->body->ApplyLinearImpulseToCenter(b2Vec2(impulse.x, impulse.y), true);
        }
        return;
    }
    if (bodyType == BodyType::Dynamic) {
        velocity += impulse / (mass > 0 ? mass : 1.0f);
    }
}

Vec2 RigidBody::Position() const {
    if (proxy) {
        const b2Vec2 p = proxy->body->GetPosition();
        return Vec2(p.x, p.y);
    }
    return detail::WorldAffine(Object().transform).translation;
}

float RigidBody::Rotation() const {
    if (proxy) {
        return proxy->body->GetAngle() * kDegrees;
    }
    return detail::FrameAngle(detail::WorldAffine(Object().transform).linear) * kDegrees;
}

BodyPose RigidBody::PoseBeforeStep() const {
    if (proxy) {
        return BodyPose{Vec2(proxy->stepStartPosition.x, proxy->stepStartPosition.y),
                        proxy->stepStartAngle * kDegrees};
    }
    // Without a proxy both poses are the current one, so interpolating between them stands still.
    return BodyPose{Position(), Rotation()};
}

BodyPose RigidBody::PoseAfterStep() const {
    if (proxy) {
        return BodyPose{Vec2(proxy->stepEndPosition.x, proxy->stepEndPosition.y),
                        proxy->stepEndAngle * kDegrees};
    }
    return BodyPose{Position(), Rotation()};
}

std::uint32_t RigidBody::TeleportCount() const {
    // A pending move is added to the result without touching the stored count: with `teleports` at
    // 3 this returns 4 however often it is asked.
    if (proxy && world && world->State().MovedSinceSync(*proxy) && !world->State().CarriedOnly(*proxy)) {
        return teleports + 1;
    }
    return teleports;
}

BodyCarry RigidBody::CarrySinceStep() const {
    if (!proxy || !world || !world->State().CarriedOnly(*proxy)) {
        return {};
    }
    const detail::Affine2 carry = world->State().CarryOf(*proxy);
    return BodyCarry{true, carry.linear, carry.translation};
}

void RigidBody::Describe(TypeBuilder<RigidBody>& type) {
    // Fields are bound directly, so loading bypasses the setters; "freezeRotation" fills the
    // shorthand flag, not the constraint set.
    type.Field("bodyType", &RigidBody::bodyType)
        .Field("mass", &RigidBody::mass)
        .Field("gravityScale", &RigidBody::gravityScale)
        .Field("linearDrag", &RigidBody::linearDrag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("constraints", &RigidBody::constraints)
        .Field("freezeRotation", &RigidBody::freezeRotationData)
        .Field("bullet", &RigidBody::bullet)
        .Field("interpolate", &RigidBody::interpolate)
        .Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity);
}

} // namespace platform
