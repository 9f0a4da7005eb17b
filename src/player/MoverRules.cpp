/*
 * Shared movement steps that keep no state of their own and work on the calling mover's fields by
 * reference. A jump press sets the body's velocity or gravity scale and raises a flag that the
 * next ground test uses up. Entering or leaving the swamp writes the water flag, which decides
 * whether a press jumps or swims and whether land gravity is forced. The two routines at the end
 * wait, then act on the object handed to them.
 */
#include "player/MoverRules.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"

namespace ellor::MoverRules {

namespace {
constexpr float kSwampEntryGravity = -0.1f; // the hero floats up slowly
constexpr float kSwimUpGravity = -1.0f;     // jump in water
constexpr float kPoolBottomGravity = 0.5f;  // inside a pool's floor zone
constexpr float kPoolBottomExitGravity = 1.0f;

void TriggerJump(const platform::Ref<platform::Animator>& animator) {
    if (animator) {
        animator->SetTrigger("Jump");
    }
}
} // namespace

bool TestGround(const platform::Component& mover, const platform::Ref<platform::SceneObject>& feet,
                float radius, platform::LayerMask ground, bool& leavingGround) {
    if (leavingGround) {
        leavingGround = false;
        return false;
    }
    const platform::Vec3 at = feet->transform.Position();
    return platform::Physics(mover).OverlapCircle(platform::Vec2(at.x, at.y), radius, ground) != nullptr;
}

void PressJump(const JumpParts& p, bool locked) {
    bool jumped = false;
    // With two jumps left on the ground, this step spends one and leaves one; the next step needs
    // zero, so it is skipped and no sound plays.
    if (p.extraJumps > 0 && !p.water && !locked) {
        TriggerJump(p.animator);
        p.rb->SetVelocity(platform::Vec2(0, p.jumpForce));
        --p.extraJumps;
        jumped = true;
    }
    // The last jump from the ground: it runs right after the step above used up the final jump,
    // so with one extra jump a ground press jumps once, with sound.
    if (p.extraJumps == 0 && p.isGrounded && !p.water) {
        p.rb->SetVelocity(platform::Vec2(0, p.jumpForce));
        p.jumpsound->Play();
        jumped = true;
    }
    // Swimming up; water does not use up jumps.
    if (p.extraJumps > 0 && p.water) {
        // Negative gravity pulls the body upward instead of throwing it, so `jumped` stays false
        // and the ground state is kept.
        TriggerJump(p.animator);
        p.rb->SetGravityScale(kSwimUpGravity);
    }
    if (p.extraJumps == 0 && p.isGrounded && p.water) {
        p.rb->SetGravityScale(kSwimUpGravity);
        p.jumpsound->Play();
    }
    // Cleared after all four steps, because the last ground jump still reads `isGrounded` after
    // the first step has jumped.
    if (jumped) {
        p.isGrounded = false;
        p.leavingGround = true;
    }
}

void KeepLandGravity(bool water, const platform::Ref<platform::RigidBody>& rb) {
    if (!water) {
        rb->SetGravityScale(kLandGravityScale);
    }
}

void EnterZone(std::string_view tag, bool& water, const platform::Ref<platform::RigidBody>& rb) {
    if (tag == "Swamp") {
        water = true;
        rb->SetGravityScale(kSwampEntryGravity);
    }
    // The water flag is left alone: out of water, KeepLandGravity replaces this value on its next
    // call.
    if (tag == "Bottom") {
        rb->SetGravityScale(kPoolBottomGravity);
    }
}

void LeaveZone(std::string_view tag, bool& water, const platform::Ref<platform::RigidBody>& rb,
               float normalGravityScale) {
    if (tag == "Swamp") {
        water = false;
        rb->SetGravityScale(normalGravityScale);
    }
    if (tag == "Bottom") {
        rb->SetGravityScale(kPoolBottomExitGravity);
    }
}

// The body is taken by value so that the routine still holds its own reference after the wait.
platform::Routine BounceAfter(platform::Ref<platform::RigidBody> rb, float force, float seconds) {
    co_await platform::Seconds(seconds);
    rb->SetVelocity(platform::Vec2(0, force));
}

platform::Routine ReactivateAfter(platform::Ref<platform::SceneObject> ledges, float seconds) {
    co_await platform::Seconds(seconds);
    ledges->SetActive(true);
}

} // namespace ellor::MoverRules
