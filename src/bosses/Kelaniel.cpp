/*
 * Gives the boss her own moves on top of the shared fight. The physics tick probes the ground,
 * carries out a running dash and then attacks or chases the hero, while the registered operations
 * pick a random state, teleport, jump, shoot or spawn. The jump flag, set by Jump and cleared by a
 * timed routine, tells the tick to dash. Jump and OnTrigger switch the circle off for a while;
 * OnFallen brings it back and opens the door after a delay.
 */
#include "bosses/Kelaniel.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/base/Random.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/CircleCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

#include <cmath>

namespace ellor {

namespace {
// A dash covers at most about 5.6 units, 8 per second for 0.7 s, and stops sooner if it reaches
// jumpPoint.
constexpr float kDashSpeed = 8;
constexpr float kDashSeconds = 0.7f;
constexpr float kCircleOffAfterJump = 3;
constexpr float kCircleOffWhileShooting = 5;
constexpr float kDoorDelay = 2;
} // namespace

PLATFORM_REGISTER(Kelaniel, type) {
    type.Base<Boss>()
        .Field("spawnCrow", &Kelaniel::spawnCrow)
        .Field("spawnGhost", &Kelaniel::spawnGhost)
        .Field("crow", &Kelaniel::crow)
        .Field("ghost", &Kelaniel::ghost)
        .Field("doorAnimator", &Kelaniel::doorAnimator)
        .Field("door", &Kelaniel::door)
        .Field("jumpForce", &Kelaniel::jumpForce)
        .Field("groundCheck", &Kelaniel::groundCheck)
        .Field("chekRadius", &Kelaniel::chekRadius)
        .Field("whatIsGround", &Kelaniel::whatIsGround)
        .Field("jumpPoint", &Kelaniel::jumpPoint)
        .Field("_col", &Kelaniel::_col)
        .Field("_boxCol", &Kelaniel::_boxCol)
        .Field("blackGradon", &Kelaniel::blackGradon)
        .Operation("OnTrigger", &Kelaniel::OnTrigger)
        .Operation("RandomStatePicker", &Kelaniel::RandomStatePicker)
        .Operation("TeleportAttack", &Kelaniel::TeleportAttack)
        .Operation("Teleport", &Kelaniel::Teleport)
        .Operation("Jump", &Kelaniel::Jump)
        .Operation("SpawnCrow", &Kelaniel::SpawnCrow)
        .Operation("SpawnGhost", &Kelaniel::SpawnGhost);
}

void Kelaniel::OnFightStarted() {
    if (doorAnimator) {
        doorAnimator->SetTrigger("disappear");
    }
}

void Kelaniel::OnPhysicsTick() {
    if (death) {
        return;
    }
    const platform::Vec3 probe = groundCheck->transform.Position();
    // RandomStatePicker and Jump read this result later, so they act on the ground state of the
    // last physics tick.
    isGround = platform::Physics(*this).OverlapCircle(platform::Vec2(probe.x, probe.y), chekRadius,
                                                      whatIsGround) != nullptr;
    // Rebuilt each tick because ChaseStep flips its sign for a hero on the left. At speed 4 and a
    // 0.02 s step it is 0.08.
    nextPoint = platform::Vec2(speed * Time().FixedDeltaTime(), 0);
    if (jump) {
        const platform::Vec2 at = rb->Position();
        const platform::Vec3 goal = jumpPoint->transform.Position();
        const platform::Vec2 offset = platform::Vec2(goal.x, goal.y) - at;
        const float reach = kDashSpeed * Time().FixedDeltaTime();
        const float distance = glm::length(offset);
        // With a 0.02 s step the reach is 0.16: from 1 away she moves 0.16, from 0.1 away she
        // lands exactly on the goal. The first branch also takes distance 0, which would otherwise
        // be a division by zero.
        rb->MovePosition(distance <= reach ? at + offset : at + offset / distance * reach);
    }
    if (!playerTransform) {
        return; // no hero in the level: nothing to chase or attack
    }
    const float dx = HeroDx();
    // Inside this range she neither turns nor steps. At the default 1.5, a dx of -1.2 attacks and
    // a dx of -1.5 chases.
    if (std::abs(dx) < minDistancetoPlayer) {
        animator->SetTrigger("attack");
        return;
    }
    ChaseStep(dx);
}

void Kelaniel::RandomStatePicker() {
    switch (Rand().Range(0, 4)) {
    case 0:
        // In the air this pick sets no trigger and is not drawn again.
        if (isGround) {
            animator->SetTrigger("teleport");
        }
        break;
    case 1:
        animator->SetTrigger("idle");
        break;
    case 2:
        animator->SetTrigger("ghost");
        break;
    default:
        animator->SetTrigger("crow");
        break;
    }
}

void Kelaniel::TeleportAttack() {
    const platform::Vec3 hero = playerTransform->transform.Position();
    Object().transform.SetPosition(platform::Vec3(hero.x, hero.y, 0));
}

void Kelaniel::Teleport() {
    animator->SetTrigger("teleport");
}

void Kelaniel::Jump() {
    if (!isGround) {
        return;
    }
    rb->SetVelocity(platform::Vec2(0, jumpForce));
    jump = true;
    // The circle stays off for 3 s, longer than the 0.7 s dash, so this jump's routine brings it
    // back about 2.3 s after the dash ends.
    _col->SetEnabled(false);
    StartRoutine(EndJumpAfter(kDashSeconds));
    StartRoutine(CircleBackAfter(kCircleOffAfterJump));
}

void Kelaniel::OnTrigger() {
    animator->SetTrigger("shoot");
    _col->SetEnabled(false);
    StartRoutine(CircleBackAfter(kCircleOffWhileShooting));
}

void Kelaniel::SpawnCrow() {
    const platform::Transform& at = spawnCrow->transform;
    Instantiate(crow, at.Position(), at.Rotation());
}

void Kelaniel::SpawnGhost() {
    const platform::Transform& at = spawnGhost->transform;
    Instantiate(ghost, at.Position(), at.Rotation());
}

void Kelaniel::OnFallen() {
    // Her circle is off during the shooting move and the dash; once her box goes too, nothing would
    // hold her body up, so a fall brings the circle back at once and she lies on the floor.
    _col->SetEnabled(true);
    // The box stays as it is until the wait ends. A CircleBackAfter still waiting from a jump or a
    // shot only enables the circle again, so it cannot undo the line above.
    StartRoutine(OpenTheWayAfter(kDoorDelay));
    if (blackGradon) {
        blackGradon->SetActive(true);
    }
}

platform::Routine Kelaniel::EndJumpAfter(float seconds) {
    co_await platform::Seconds(seconds);
    jump = false;
}

platform::Routine Kelaniel::CircleBackAfter(float seconds) {
    co_await platform::Seconds(seconds);
    _col->SetEnabled(true);
}

platform::Routine Kelaniel::OpenTheWayAfter(float seconds) {
    co_await platform::Seconds(seconds);
    // Each part is looked at on its own: a boss without a door animation still opens the way.
    if (_boxCol) {
        _boxCol->SetEnabled(false);
    }
    if (doorAnimator) {
        doorAnimator->SetTrigger("appear");
    }
    if (door) {
        door->SetActive(true);
    }
}

} // namespace ellor
