/*
 * Keeps a ground enemy's timers and flags on the frame tick and offers the movement steps for a
 * physics tick. StartChasingPlayer sets the chase flag, countdown and speed; the frame tick runs
 * the countdown down and EndChase restores patrol. MeasureStep reads walkSpeed, so a change of
 * mode shows in the next measured step.
 */
#include "enemies/Walker.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor {

namespace {
constexpr float kTurnThreshold = 0.2f;
constexpr std::string_view kHeroName = "Ellor";
} // namespace

PLATFORM_REGISTER(Walker, type) {
    type.Field("walkDistance", &Walker::walkDistance)
        .Field("patrolSpeed", &Walker::patrolSpeed)
        .Field("timeToWait", &Walker::timeToWait)
        .Operation("StartChasingPlayer", &Walker::StartChasingPlayer);
}

void Walker::StartChasingPlayer() {
    if (!playerTransform) {
        LookUpHero();
    }
    isChasingPlayer = true;
    chaseTime = timeToChase;
    walkSpeed = chasingSpeed;
}

void Walker::OnFirstTick() {
    rb = GetComponent<platform::RigidBody>();
    const platform::Vec3 start = Object().transform.Position();
    leftBoundaryPosition = platform::Vec2(start.x, start.y);
    // A start at x 10 with walkDistance 6 gives a span from 10 to 16. It is computed once here, so
    // a later change to walkDistance does not move it.
    rightBoundaryPosition = leftBoundaryPosition + platform::Vec2(1, 0) * walkDistance;
    walkSpeed = patrolSpeed;
    waitTime = timeToWait;
    chaseTime = timeToChase;
}

void Walker::OnFrameTick() {
    const float dt = Time().DeltaTime();
    if (isChasingPlayer) {
        WhileChasing();
        chaseTime -= dt;
        if (chaseTime < 0) {
            EndChase();
        }
    }
    if (isWait && !isChasingPlayer) {
        WhileWaiting();
        waitTime -= dt;
        if (waitTime < 0) {
            EndWait();
        }
    }
    // Tested during a chase too, so an end passed while chasing leaves a pause pending until the
    // chase is over.
    if (ShouldWait()) {
        isWait = true;
    }
    AfterFrameTick();
}

void Walker::EndChase() {
    isChasingPlayer = false;
    chaseTime = timeToChase;
    walkSpeed = patrolSpeed;
}

void Walker::EndWait() {
    isWait = false;
    waitTime = timeToWait;
    Flip();
}

bool Walker::ShouldWait() const {
    const float x = Object().transform.Position().x;
    return isFacingRight ? x >= rightBoundaryPosition.x : x <= leftBoundaryPosition.x;
}

// Must run again before each Patrol or ChasePlayer, because both negate nextPoint.x in place. At
// speed 2 with a 0.02 s physics step, x becomes 0.04.
void Walker::MeasureStep() {
    nextPoint = platform::Vec2(1, 0) * walkSpeed * Time().FixedDeltaTime();
}

void Walker::Patrol() {
    if (!isFacingRight) {
        nextPoint.x = -nextPoint.x;
    }
    StepBy(nextPoint.x);
}

void Walker::ChasePlayer() {
    const float dx = HeroDx();
    if (dx < 0) {
        nextPoint.x = -nextPoint.x;
    }
    FaceHero(dx);
    StepBy(nextPoint.x);
}

void Walker::FaceHero(float dx) {
    if (dx > kTurnThreshold && !isFacingRight) {
        Flip();
    } else if (dx < kTurnThreshold && isFacingRight) {
        Flip();
    }
}

// Needs playerTransform to be set, which StartChasingPlayer attempts when it is empty.
float Walker::HeroDx() const {
    return playerTransform->transform.Position().x - Object().transform.Position().x;
}

void Walker::LookUpHero() {
    playerTransform = GetScene().Find(kHeroName);
}

void Walker::Flip() {
    isFacingRight = !isFacingRight;
    platform::Transform& drawn = model->transform;
    if (turning == Turning::MirrorScale) {
        platform::Vec3 scale = drawn.LocalScale();
        scale.x = -scale.x;
        drawn.SetLocalScale(scale);
    } else {
        drawn.Rotate(platform::Vec3(0, 180, 0));
    }
}

void Walker::StepBy(float dx) {
    rb->MovePositionX(rb->Position().x + dx);
}

} // namespace ellor
