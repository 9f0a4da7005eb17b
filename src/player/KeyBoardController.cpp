#include "player/KeyBoardController.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

#include <cmath>

namespace ellor {

namespace {
constexpr float kLandGravityScale = 2.5f;   // forced every frame out of water
constexpr float kSwampEntryGravity = -0.1f; // the hero floats up slowly
constexpr float kSinkGravity = 1.0f;        // S in water
constexpr float kSwimUpGravity = -1.0f;     // a jump key in water
constexpr float kPoolBottomGravity = 0.5f;  // inside a pool's floor zone
constexpr float kPoolBottomExitGravity = 1.0f;
constexpr float kQuickSandSpeed = 1.0f;
constexpr float kPoisonedSpeed = 2.0f;
constexpr float kNormalSpeed = 4.0f; // both slowdowns recover to this, not to the scene's value
constexpr float kPlatformDropSeconds = 0.5f;
constexpr float kMushroomDelaySeconds = 0.2f;
constexpr float kPoisonSlowSeconds = 1.0f;

bool Tagged(const platform::SceneObject& object, std::string_view tag) {
    return object.tag == tag;
}
} // namespace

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
    extraJumps = extraJumpsValue;
}

void KeyBoardController::OnPhysicsTick() {
    if (_leavingGround) {
        isGrounded = false;
        _leavingGround = false;
    } else {
        const platform::Vec3 feet = groundCheck->transform.Position();
        isGrounded = platform::Physics(*this).OverlapCircle(platform::Vec2(feet.x, feet.y), chekRadius,
                                                            whatIsGround) != nullptr;
    }

    // While locked the hero keeps the horizontal motion it had when the lock was set.
    if (!_blockAllMove) {
        moveInput = Input().GetAxis("Horizontal");
    }
    rb->SetVelocity(platform::Vec2(moveInput * speed, rb->Velocity().y));

    if (isGrounded) {
        animator->SetBool("Walk", std::abs(moveInput) >= 0.1f);
        animator->SetTrigger("Idle");
    } else {
        animator->SetBool("Walk", false);
        animator->SetTrigger("Jump");
    }

    if ((facingRight && moveInput < 0) || (!facingRight && moveInput > 0)) {
        facingRight = !facingRight;
        platform::Vec3 scale = Object().transform.LocalScale();
        scale.x = -scale.x;
        Object().transform.SetLocalScale(scale);
    }
}

void KeyBoardController::OnFrameTick() {
    platform::InputState& input = Input();
    if (!water) {
        SetGravity(kLandGravityScale);
    }
    if (isGrounded) {
        extraJumps = extraJumpsValue;
    }

    const bool down = input.GetKeyDown(platform::Key::S);
    if (down && !water) {
        _platform->SetActive(false);
        StartRoutine(ReactivatePlatformAfter(kPlatformDropSeconds));
    }
    if (down && water) {
        SetGravity(kSinkGravity);
    }

    // Space, W and UpArrow pressed together still count as one press.
    const bool jump = input.GetKeyDown(platform::Key::Space) || input.GetKeyDown(platform::Key::W) ||
                      input.GetKeyDown(platform::Key::UpArrow);
    if (!jump) {
        return;
    }
    bool jumped = false;
    if (extraJumps > 0 && !water && !_blockAllMove) {
        if (animator) {
            animator->SetTrigger("Jump");
        }
        rb->SetVelocity(platform::Vec2(0, jumpForce));
        --extraJumps;
        jumped = true;
    }
    // The last jump from the ground: it runs right after the step above used up the final jump,
    // so with one extra jump a ground press jumps once, with sound. It does not look at the lock.
    if (extraJumps == 0 && isGrounded && !water) {
        rb->SetVelocity(platform::Vec2(0, jumpForce));
        jumpsound->Play();
        jumped = true;
    }
    // Swimming up; water does not use up jumps.
    if (extraJumps > 0 && water) {
        if (animator) {
            animator->SetTrigger("Jump");
        }
        SetGravity(kSwimUpGravity);
    }
    if (extraJumps == 0 && isGrounded && water) {
        SetGravity(kSwimUpGravity);
        jumpsound->Play();
    }
    if (jumped) {
        isGrounded = false;
        _leavingGround = true;
    }
}

void KeyBoardController::OnCollisionEnter(const platform::Collision& hit) {
    const platform::SceneObject& other = hit.OtherObject();
    if (Tagged(other, "QuickSand")) {
        speed = kQuickSandSpeed;
    }
    if (Tagged(other, "Jump")) {
        StartRoutine(MushroomBounceAfter(kMushroomDelaySeconds));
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
    if (Tagged(object, "Swamp")) {
        water = true;
        SetGravity(kSwampEntryGravity);
    }
    if (Tagged(object, "Bottom")) {
        SetGravity(kPoolBottomGravity);
    }
}

void KeyBoardController::OnTriggerExit(platform::Collider& other) {
    const platform::SceneObject& object = other.Object();
    if (Tagged(object, "Swamp")) {
        water = false;
        SetGravity(_normalGravityScale);
    }
    if (Tagged(object, "Bottom")) {
        SetGravity(kPoolBottomExitGravity);
    }
}

void KeyBoardController::SetGravity(float scale) {
    rb->SetGravityScale(scale);
}

platform::Routine KeyBoardController::ReactivatePlatformAfter(float seconds) {
    co_await platform::Seconds(seconds);
    _platform->SetActive(true);
}

platform::Routine KeyBoardController::MushroomBounceAfter(float seconds) {
    co_await platform::Seconds(seconds);
    rb->SetVelocity(platform::Vec2(0, mushroomJumpForce));
}

platform::Routine KeyBoardController::RecoverFromPoisonAfter(float seconds) {
    co_await platform::Seconds(seconds);
    speed = kNormalSpeed;
}

} // namespace ellor
