/*
 * Splits the hero's keyboard movement between two ticks. The physics tick tests the ground, reads
 * the axis and sets velocity, animation and facing; the frame tick refills the extra jumps and
 * turns key presses into jumps, drops and sinking through MoverRules. The two meet in isGrounded
 * and _leavingGround. Contact callbacks change speed, which the next physics tick applies, and
 * pass the water flag and the body to MoverRules.
 */
#include "player/KeyBoardController.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/MoverRules.hpp"

#include <cmath>

namespace ellor {

namespace {
constexpr float kQuickSandSpeed = 1.0f;
constexpr float kPoisonedSpeed = 2.0f;
constexpr float kNormalSpeed = 4.0f; // both slowdowns recover to this, not to the scene's value
constexpr float kPoisonSlowSeconds = 1.0f;

bool Tagged(const platform::SceneObject& object, std::string_view tag) {
    return object.tag == tag;
}
} // namespace

// _leavingGround is left out of the registered fields; other code reaches it through LeavingGround
// and SetLeavingGround.
PLATFORM_REGISTER(KeyBoardController, type) {
    type.Field("animator", &KeyBoardController::animator)
        .Field("speed", &KeyBoardController::speed)
        .Field("jumpForce", &KeyBoardController::jumpForce)
        .Field("mushroomJumpForce", &KeyBoardController::mushroomJumpForce)
        .Field("moveInput", &KeyBoardController::moveInput)
        .Field("_normalGravityScale", &KeyBoardController::_normalGravityScale)
        .Field("water", &KeyBoardController::water)
        .Field("_blockAllMove", &KeyBoardController::_blockAllMove)
        .Field("_platform", &KeyBoardController::_platform)
        .Field("jumpsound", &KeyBoardController::jumpsound)
        .Field("rb", &KeyBoardController::rb)
        .Field("facingRight", &KeyBoardController::facingRight)
        .Field("isGrounded", &KeyBoardController::isGrounded)
        .Field("groundCheck", &KeyBoardController::groundCheck)
        .Field("chekRadius", &KeyBoardController::chekRadius)
        .Field("whatIsGround", &KeyBoardController::whatIsGround)
        .Field("extraJumps", &KeyBoardController::extraJumps)
        .Field("extraJumpsValue", &KeyBoardController::extraJumpsValue);
}

void KeyBoardController::OnCreated() {
    // Fetched here already (not only before the first tick): contacts reach this component even
    // while it is disabled for touch play, and its water and pool-floor reactions need the body.
    animator = GetComponent<platform::Animator>();
    rb = GetComponent<platform::RigidBody>();
}

void KeyBoardController::OnFirstTick() {
    // Gives the full count even to a hero that starts in the air, where the refill in OnFrameTick
    // does not run.
    extraJumps = extraJumpsValue;
}

void KeyBoardController::OnPhysicsTick() {
    isGrounded = MoverRules::TestGround(*this, groundCheck, chekRadius, whatIsGround, _leavingGround);

    // While locked the hero keeps the horizontal motion it had when the lock was set.
    if (!_blockAllMove) {
        moveInput = Input().GetAxis("Horizontal");
    }
    // Only the horizontal part is replaced; the vertical velocity is handed back unchanged so that
    // jumps and falls go on. An input of -0.5 at speed 4 gives -2 sideways.
    rb->SetVelocity(platform::Vec2(moveInput * speed, rb->Velocity().y));

    if (isGrounded) {
        // Inputs below 0.1 still move the body but do not count as walking: 0.05 at speed 4 drifts
        // at 0.2 with Walk off.
        animator->SetBool("Walk", std::abs(moveInput) >= 0.1f);
        animator->SetTrigger("Idle");
    } else {
        animator->SetBool("Walk", false);
        animator->SetTrigger("Jump");
    }

    // Turns only when the input opposes the facing, so zero input keeps the last one. The sign of
    // the x scale is flipped rather than set, which keeps its size (1.5 becomes -1.5); flag and
    // scale change together, so the pairing they start with is kept.
    if ((facingRight && moveInput < 0) || (!facingRight && moveInput > 0)) {
        facingRight = !facingRight;
        platform::Vec3 scale = Object().transform.LocalScale();
        scale.x = -scale.x;
        Object().transform.SetLocalScale(scale);
    }
}

void KeyBoardController::OnFrameTick() {
    platform::InputState& input = Input();
    MoverRules::KeepLandGravity(water, rb);
    // Comes before the key handling, so a press in a grounded frame finds the full count.
    // isGrounded is the result of the latest physics tick, not a fresh test.
    if (isGrounded) {
        extraJumps = extraJumpsValue;
    }

    // The S key has two meanings, chosen by water: on land it switches the ledges off for a while,
    // in water it changes the body's gravity. Exactly one of the two branches runs per press.
    const bool down = input.GetKeyDown(platform::Key::S);
    if (down && !water) {
        _platform->SetActive(false);
        StartRoutine(MoverRules::ReactivateAfter(_platform, MoverRules::kPlatformDropSeconds));
    }
    if (down && water) {
        rb->SetGravityScale(MoverRules::kSinkGravity);
    }

    // Space, W and UpArrow pressed together still count as one press. Only the first step looks at
    // the lock: the last jump from the ground and swimming up do not.
    if (input.GetKeyDown(platform::Key::Space) || input.GetKeyDown(platform::Key::W) ||
        input.GetKeyDown(platform::Key::UpArrow)) {
        // The braced values are matched by position, so their order has to follow what PressJump
        // expects.
        MoverRules::PressJump(
            {animator, rb, jumpsound, extraJumps, isGrounded, _leavingGround, water, jumpForce},
            _blockAllMove);
    }
}

void KeyBoardController::OnCollisionEnter(const platform::Collision& hit) {
    const platform::SceneObject& other = hit.OtherObject();
    if (Tagged(other, "QuickSand")) {
        speed = kQuickSandSpeed;
    }
    if (Tagged(other, "Jump")) {
        StartRoutine(MoverRules::BounceAfter(rb, mushroomJumpForce, MoverRules::kMushroomDelaySeconds));
    }
}

void KeyBoardController::OnCollisionExit(const platform::Collision& hit) {
    if (Tagged(hit.OtherObject(), "QuickSand")) {
        speed = kNormalSpeed;
    }
}

void KeyBoardController::OnTriggerEnter(platform::Collider& other) {
    const platform::SceneObject& object = other.Object();
    if (Tagged(object, "PoisonBullet")) {
        speed = kPoisonedSpeed;
        StartRoutine(RecoverFromPoisonAfter(kPoisonSlowSeconds));
    }
    // Reached for every trigger, poison bullets included; the tag alone tells MoverRules which
    // zone it is.
    MoverRules::EnterZone(object.tag, water, rb);
}

void KeyBoardController::OnTriggerExit(platform::Collider& other) {
    MoverRules::LeaveZone(other.Object().tag, water, rb, _normalGravityScale);
}

// Runs as a coroutine: OnTriggerEnter returns at once, and the hero moves at the poisoned speed
// until the wait is over.
platform::Routine KeyBoardController::RecoverFromPoisonAfter(float seconds) {
    co_await platform::Seconds(seconds);
    speed = kNormalSpeed;
}

} // namespace ellor
