#pragma once
// Runs and jumps the hero from the keyboard and pad: ground test, extra jumps, swimming in swamp
// water, dropping through pass-through ledges, mushroom bounces and facing. Owns the hero's one
// movement lock, `_blockAllMove`, which weapons, abilities and touch controls obey and the hero's
// health sets on death and clears after a revival.
#include "platform/core/Component.hpp"
#include "platform/core/LayerMask.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class Animator;
class AudioSource;
class Collider;
class RigidBody;
struct Collision;
} // namespace platform

namespace ellor {

class KeyBoardController : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    float speed = 0;             // set per scene object; quicksand and poison change it at run time
    float jumpForce = 0;         // set per scene object
    float mushroomJumpForce = 0; // set per scene object
    float moveInput = 0;
    float _normalGravityScale = 2.5f;
    bool water = false;
    bool _blockAllMove = false;                     // the movement lock
    platform::Ref<platform::SceneObject> _platform; // the level's pass-through ledges
    platform::Ref<platform::AudioSource> jumpsound;
    platform::Ref<platform::RigidBody> rb;
    bool facingRight = true;
    bool isGrounded = false;
    platform::Ref<platform::SceneObject> groundCheck;
    float chekRadius = 0;
    platform::LayerMask whatIsGround = platform::LayerMask::Nothing();
    int extraJumps = 0;
    int extraJumpsValue = 0;

    void OnCreated() override;
    void OnFirstTick() override;
    void OnPhysicsTick() override;
    void OnFrameTick() override;
    void OnCollisionEnter(const platform::Collision& hit) override;
    void OnCollisionExit(const platform::Collision& hit) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

    // A jump that has not left the ground yet (see MoverRules::TestGround); carried across when the
    // other mover takes over.
    bool LeavingGround() const { return _leavingGround; }
    void SetLeavingGround(bool leaving) { _leavingGround = leaving; }

private:
    // Set by a jump: the next ground test runs before the body has moved and would still find the
    // ground it is leaving, refilling the jumps just spent.
    bool _leavingGround = false;

    platform::Routine RecoverFromPoisonAfter(float seconds);
};

} // namespace ellor
