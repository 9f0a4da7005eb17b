#pragma once
// The movement rules the hero's two movers share, the keyboard's (KeyBoardController) and the touch
// buttons' (MobileController): the ground test at the feet, one press of jump (ground, air and swim
// jumps), the swamp water and pool-floor zones, land gravity, the mushroom bounce and the drop
// through the pass-through ledges. Each mover keeps its own copies of the values; these take them
// by reference.
#include "platform/core/LayerMask.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <string_view>

namespace platform {
class Animator;
class AudioSource;
class Component;
class RigidBody;
class SceneObject;
} // namespace platform

namespace ellor::MoverRules {

inline constexpr float kLandGravityScale = 2.5f; // forced every frame out of water
inline constexpr float kSinkGravity = 1.0f;      // down in water
inline constexpr float kPlatformDropSeconds = 0.5f;
inline constexpr float kMushroomDelaySeconds = 0.2f;

// The ground test of a physics tick: a circle at the feet against the ground layers. Right after a
// jump the body has not moved yet and the test would still find the ground it leaves, handing back
// the jumps just spent; so the first test after a jump (`leavingGround`, then cleared) reads false.
bool TestGround(const platform::Component& mover, const platform::Ref<platform::SceneObject>& feet,
                float radius, platform::LayerMask ground, bool& leavingGround);

// What one jump press works on: the mover's own fields.
struct JumpParts {
    platform::Ref<platform::Animator>& animator; // may be empty: the jump triggers are then skipped
    platform::Ref<platform::RigidBody>& rb;
    platform::Ref<platform::AudioSource>& jumpsound;
    int& extraJumps;
    bool& isGrounded;
    bool& leavingGround;
    bool water;
    float jumpForce;
};

// One press of jump, its four steps in order, each on what the one before left: a ground or air
// jump while jumps are left (refused while `locked`), the last jump from the ground (with its sound),
// swimming up while jumps are left (water spends none), and swimming up from the pool floor (with its
// sound). A jump off the ground or in the air leaves the ground at once (see TestGround).
void PressJump(const JumpParts& parts, bool locked);

// Out of water the hero falls with land gravity.
void KeepLandGravity(bool water, const platform::Ref<platform::RigidBody>& rb);

// Entering and leaving the trigger zones tagged "Swamp" (the water: the hero floats up slowly) and
// "Bottom" (a pool's floor zone). Other tags change nothing.
void EnterZone(std::string_view tag, bool& water, const platform::Ref<platform::RigidBody>& rb);
void LeaveZone(std::string_view tag, bool& water, const platform::Ref<platform::RigidBody>& rb,
               float normalGravityScale);

// After `seconds`, the body is thrown up at `force` (a mushroom's bounce; run per contact).
platform::Routine BounceAfter(platform::Ref<platform::RigidBody> rb, float force, float seconds);
// After `seconds`, the pass-through ledges switched off for a drop are back.
platform::Routine ReactivateAfter(platform::Ref<platform::SceneObject> ledges, float seconds);

} // namespace ellor::MoverRules
