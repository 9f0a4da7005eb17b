#pragma once
// The walker every ground enemy is built on: it patrols a span of `walkDistance` to the right of
// where it was placed, pauses `timeToWait` at each end and turns, and once provoked
// (StartChasingPlayer, by its sensor or by a hit) chases the hero for `timeToChase` after the last
// provocation.
//
// The frame tick is the pattern's own: the chase countdown, the pause countdown (skipped while
// chasing, so a pause interrupted by a chase resumes afterwards), then the test for an end of the
// span. Members change it through the hooks below. The physics tick is each member's, built from
// the steps here (Patrol, ChasePlayer). Every move sets x only: the body keeps its own vertical
// motion, so a walker that runs off a ledge falls.
#include "platform/base/Math.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Animator;
class RigidBody;
} // namespace platform

namespace ellor {

class Walker : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    float walkDistance = 6; // length of the patrol span, to the right of the start
    float patrolSpeed = 1;
    float chasingSpeed = 0;
    float timeToWait = 3;
    float timeToChase = 3;
    bool walk = true;                           // what the member pushes into its "Walk" bool
    platform::Ref<platform::SceneObject> model; // the drawn body, turned with the walker
    platform::Ref<platform::RigidBody> rb;
    platform::Ref<platform::SceneObject> playerTransform; // the hero, once seen or looked up
    platform::Vec2 leftBoundaryPosition{0, 0};
    platform::Vec2 rightBoundaryPosition{0, 0};
    platform::Vec2 nextPoint{0, 0}; // this physics tick's step
    bool isFacingRight = true;
    bool isWait = false;
    bool isChasingPlayer = false;
    float walkSpeed = 0;
    float waitTime = 0;
    float chaseTime = 0;

    bool IsFacingRight() const { return isFacingRight; }

    // Starts a chase, or restarts its countdown. A walker provoked before it knows the hero (hit
    // before its sensor saw anyone) looks the hero up by the name "Ellor".
    void StartChasingPlayer();

    void OnFirstTick() override;
    void OnFrameTick() override;

protected:
    // How the drawn body turns: its local scale x negated, or a half turn about its own vertical axis
    // (which also turns what sits under it, a muzzle for instance).
    enum class Turning { MirrorScale, HalfTurn };

    explicit Walker(Turning turning) : turning(turning) {}

    // Frame-tick hooks, in the order the tick runs them.
    virtual void WhileChasing() {}
    virtual void EndChase(); // the countdown ran out: back to patrol speed
    virtual void WhileWaiting() {}
    virtual void EndWait(); // the pause ran out: turn around
    virtual void AfterFrameTick() {}

    // At or beyond the end of the span it faces.
    bool ShouldWait() const;
    // nextPoint = (walkSpeed × the physics step, 0).
    void MeasureStep();
    // Steps by nextPoint in the facing direction.
    void Patrol();
    // Steps by nextPoint towards the hero and faces the hero (turning left when the hero is less
    // than 0.2 to the right).
    void ChasePlayer();
    // Turns to the hero (left when the hero is less than 0.2 to the right).
    void FaceHero(float dx);
    // Hero x − walker x.
    float HeroDx() const;
    // playerTransform = the object named "Ellor".
    void LookUpHero();
    void Flip();

private:
    void StepBy(float dx);

    Turning turning;
};

} // namespace ellor
