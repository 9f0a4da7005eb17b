#pragma once
// The flyer: it homes in on a point on the hero ("EllorBodyPoint") through the level's free space.
// While the point is nearer than `activateDistance` it asks the level's route service for a way there
// every `pathUpdateSeconds` (never while a request waits) and, each physics tick, pushes its body
// towards the next point of the latest route, turning its drawn body to face its horizontal motion
// (the art faces left at positive scale). A route that failed leaves the last good one in use.
// Within `attackDistance` of the point it fires "Attack" every frame tick.
//
// With `wakesInView` it sleeps until it is inside the main camera's view with the point within
// `activateDistance` (a roost far above or beside the screen never starts a chase the player cannot
// see); once awake, distance alone decides. Without a camera in the scene distance alone wakes it.
//
// Resting on something with the next route point steeply above, it gets an extra upward push, so
// a flyer that settled on a ledge takes off again.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/pathfinding/PathResult.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace platform {
class Animator;
class Collider;
class PathAgent;
class RigidBody;
} // namespace platform

namespace ellor {

class EnemyAI final : public platform::Component {
public:
    platform::Ref<platform::SceneObject> target;
    float activateDistance = 50;
    float attackDistance = 10;
    float pathUpdateSeconds = 0.5f;
    float speed = 200;
    float nextWaypointDistance = 3;
    float jumpNodeHeightRequirement = 0.8f;
    float jumpModifier = 0.3f;
    float jumpCheckOffset = 0.1f;
    bool followEnabled = true;
    bool jumpEnabled = true;
    bool directionLookEnabled = true;
    bool wakesInView = false;
    platform::Ref<platform::Animator> animator;
    platform::PathResult path; // the latest good route; an error until the first arrives
    int currentWaypoint = 0;
    platform::PhysicsHit isGrounded; // the last ground probe
    platform::Ref<platform::PathAgent> seeker;
    platform::Ref<platform::RigidBody> rb;
    bool walk = true;
    platform::Ref<platform::Collider> boundsCollider;
    platform::Ref<platform::SceneObject> model; // the drawn body

    // Asks for a route to the target, when following and nothing waits.
    void UpdatePath();
    // Whether it has woken (always, without `wakesInView`, once the target came within reach).
    bool Awake() const { return awake; }

    void OnFirstTick() override;
    void OnFrameTick() override;
    void OnPhysicsTick() override;

private:
    bool TargetInDistance() const;
    // The target within reach and the flyer awake (waking it when it may).
    bool Follows();
    bool InMainView() const;
    void OnPathComplete(const platform::PathResult& route);
    void PathFollow();
    void FaceMotion();

    bool awake = false;
};

} // namespace ellor
