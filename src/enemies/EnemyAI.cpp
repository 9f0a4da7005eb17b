/*
 * Steers a flyer towards its target along routes that arrive through a callback. A repeating
 * UpdatePath requests a route, OnPathComplete stores it and resets the waypoint index, and on
 * physics ticks PathFollow pushes the body towards the current waypoint and moves the index on.
 * Requests and steering both pass through Follows(), which tests the distance and latches `awake`.
 * The attack trigger runs apart from this on frame ticks, by distance alone.
 */
#include "enemies/EnemyAI.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/pathfinding/PathAgent.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/RigidBody.hpp"
#include "platform/render/Camera.hpp"

#include <cmath>

namespace ellor {

namespace {
constexpr std::string_view kTargetName = "EllorBodyPoint";
constexpr float kProbeLength = 0.05f;
constexpr float kTurnSpeed = 0.05f;

platform::Vec2 Flat(platform::Vec3 v) {
    return platform::Vec2(v.x, v.y);
}
} // namespace

PLATFORM_REGISTER(EnemyAI, type) {
    type.Field("activateDistance", &EnemyAI::activateDistance)
        .Field("attackDistance", &EnemyAI::attackDistance)
        .Field("pathUpdateSeconds", &EnemyAI::pathUpdateSeconds)
        .Field("speed", &EnemyAI::speed)
        .Field("nextWaypointDistance", &EnemyAI::nextWaypointDistance)
        .Field("jumpNodeHeightRequirement", &EnemyAI::jumpNodeHeightRequirement)
        .Field("jumpModifier", &EnemyAI::jumpModifier)
        .Field("jumpCheckOffset", &EnemyAI::jumpCheckOffset)
        .Field("followEnabled", &EnemyAI::followEnabled)
        .Field("jumpEnabled", &EnemyAI::jumpEnabled)
        .Field("directionLookEnabled", &EnemyAI::directionLookEnabled)
        .Field("wakesInView", &EnemyAI::wakesInView)
        .Field("animator", &EnemyAI::animator)
        .Field("model", &EnemyAI::model)
        .Operation("UpdatePath", &EnemyAI::UpdatePath);
}

void EnemyAI::OnFirstTick() {
    target = GetScene().Find(kTargetName);
    seeker = GetComponent<platform::PathAgent>();
    rb = GetComponent<platform::RigidBody>();
    boundsCollider = GetComponentInChildren<platform::Collider>();
    UpdatePath();
    InvokeRepeating("UpdatePath", pathUpdateSeconds, pathUpdateSeconds);
}

bool EnemyAI::TargetInDistance() const {
    if (!target) {
        return false;
    }
    const platform::Vec2 to = Flat(target->transform.Position()) - Flat(model->transform.Position());
    return glm::length(to) < activateDistance;
}

bool EnemyAI::InMainView() const {
    const platform::Ref<platform::Camera> camera = platform::Camera::Main(GetScene());
    if (!camera) {
        return true;
    }
    const platform::Vec2 from = Flat(Object().transform.Position()) - camera->Centre();
    const platform::Vec2 half = camera->ViewSize() * 0.5f;
    // Half extents, edges included: a view of 16 by 9 covers offsets up to 8 sideways and 4.5 up
    // or down.
    return std::abs(from.x) <= half.x && std::abs(from.y) <= half.y;
}

bool EnemyAI::Follows() {
    if (!TargetInDistance()) {
        return false;
    }
    // A one-way latch: leaving the view later does not clear it. The distance test above comes
    // first, so being in view alone never wakes the flyer.
    if (!awake) {
        awake = !wakesInView || InMainView();
    }
    return awake;
}

void EnemyAI::UpdatePath() {
    // The order counts: Follows() can set `awake`, so it is not reached without a target or while
    // following is off.
    if (!target || !followEnabled || !Follows() || !seeker->IsDone()) {
        return;
    }
    walk = true;
    const platform::Vec2 from = rb->Position();
    seeker->StartPath(platform::Vec3(from.x, from.y, 0), target->transform.Position(),
                      [this](const platform::PathResult& route) { OnPathComplete(route); });
}

void EnemyAI::OnPathComplete(const platform::PathResult& route) {
    if (route.error) {
        return; // the last good route stays in use
    }
    path = route;
    currentWaypoint = 0;
}

void EnemyAI::OnFrameTick() {
    if (!target) {
        return;
    }
    const platform::Vec2 to = Flat(target->transform.Position()) - Flat(Object().transform.Position());
    if (glm::length(to) < attackDistance) {
        animator->SetTrigger("Attack");
    }
}

void EnemyAI::OnPhysicsTick() {
    if (followEnabled && Follows()) {
        PathFollow();
    }
    if (animator) {
        animator->SetBool("Walk", walk);
    }
}

void EnemyAI::PathFollow() {
    // Covers a failed or not yet received route, an empty one and one followed to its end; without
    // it the index below could run past `points`.
    if (path.error || currentWaypoint >= static_cast<int>(path.points.size())) {
        return;
    }
    const platform::Vec2 at = Flat(model->transform.Position());
    // Starts the ray just under the body: a collider 1 high gives 0.5 + 0.1 = 0.6 below the
    // model's position, and the probe reaches 0.05 further, to 0.65.
    const float below = boundsCollider->Bounds().Size().y * 0.5f + jumpCheckOffset;
    const platform::PhysicsHit ground =
        platform::Physics(*this).Raycast(at - platform::Vec2(0, below), platform::Vec2(0, -1), kProbeLength);
    isGrounded = ground;

    const platform::Vec2 body = rb->Position();
    const platform::Vec2 waypoint = Flat(path.points[static_cast<std::size_t>(currentWaypoint)]);
    const platform::Vec2 offset = waypoint - body;
    const float distance = glm::length(offset);
    // A body exactly on its waypoint would divide by zero; it gets no direction and so no push.
    const platform::Vec2 direction = distance > 0 ? offset / distance : platform::Vec2(0, 0);
    // `direction` has length 1, so y above 0.8 means a climb steeper than about 53 degrees.
    if (jumpEnabled && ground && direction.y > jumpNodeHeightRequirement) {
        // Not scaled by the time step, unlike the push below: the defaults give 200 * 0.3 = 60,
        // against at most 200 * 0.02 = 4 for a 0.02 s step.
        rb->AddForce(platform::Vec2(0, 1) * speed * jumpModifier);
    }
    rb->AddForce(direction * speed * Time().FixedDeltaTime());
    if (distance < nextWaypointDistance) {
        ++currentWaypoint;
    }
    if (directionLookEnabled) {
        FaceMotion();
    }
}

void EnemyAI::FaceMotion() {
    const float vx = rb->Velocity().x;
    platform::Vec3 scale = model->transform.LocalScale();
    // Speeds from -0.05 to 0.05 leave the facing alone, so it does not flicker near rest. Taking
    // the absolute value keeps the size and makes repeats harmless: 1.5 moving right becomes -1.5
    // and stays there.
    if (vx > kTurnSpeed) {
        scale.x = -std::abs(scale.x);
    } else if (vx < -kTurnSpeed) {
        scale.x = std::abs(scale.x);
    } else {
        return;
    }
    model->transform.SetLocalScale(scale);
}

} // namespace ellor
