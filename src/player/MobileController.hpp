#pragma once
// Runs and jumps the hero from the on-screen buttons: left, right, release, jump and down. It keeps
// its own copies of the movement values and follows the keyboard mover's rules for the ground test,
// jumps, swamp water, pool floors, ledges and mushrooms (MoverRules), but runs at a fixed speed
// while a direction button is held and turns the hero by rotation (a half turn about y, which turns
// the children with it) instead of mirroring it. It has no lock of its own: it obeys the keyboard
// mover's `_blockAllMove`. Quicksand and poison do not slow it.
//
// Mends: a direction still held when the other one is let go takes over again (each button's own
// release, counted per finger); two fingers on jump in one frame jump once. A press hands the hero
// to this mover first (ActiveMover), so the facing it sets is the one that stays.
#include "platform/core/Component.hpp"
#include "platform/core/LayerMask.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Animator;
class AudioSource;
class Collider;
class RigidBody;
struct Collision;
} // namespace platform

namespace ellor {

class ActiveMover;
class KeyBoardController;

class MobileController : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    float speed = 0; // the horizontal velocity: -normalspeed, 0 or +normalspeed
    float jumpForce = 0;
    float mushroomJumpForce = 0;
    float normalspeed = 0; // run speed, set per scene object
    float _normalGravityScale = 2.5f;
    bool water = false;
    platform::Ref<platform::SceneObject> _platform; // the level's pass-through ledges
    platform::Ref<platform::AudioSource> jumpsound;
    platform::Ref<platform::RigidBody> rb;
    bool facingRight = true; // the facing is the hero's rotation; this stays as constructed
    bool isGrounded = false;
    platform::Ref<platform::SceneObject> groundCheck;
    float chekRadius = 0;
    platform::LayerMask whatIsGround = platform::LayerMask::Nothing();
    int extraJumps = 0;
    int extraJumpsValue = 0;
    platform::Ref<KeyBoardController> _controller; // the sibling whose lock this obeys

    // Bound to the on-screen buttons.
    void OnLeftButtonDown();
    void OnRightButtonDown();
    // One direction button let go, that button's own (a direction still held then takes over).
    void OnLeftButtonUp();
    void OnRightButtonUp();
    // Every direction let go: the hero stops.
    void OnButtonUp();
    void OnJumpButtonDown();
    // Drops through the ledges, or sinks in water.
    void OnButtonDown();

    // A jump that has not left the ground yet; carried across a change of mover.
    bool LeavingGround() const { return _leavingGround; }
    void SetLeavingGround(bool leaving) { _leavingGround = leaving; }

    void OnCreated() override;
    void OnPhysicsTick() override;
    void OnFrameTick() override;
    void OnCollisionEnter(const platform::Collision& hit) override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    bool Locked() const;
    // The hero comes to this mover before a press acts.
    void TakeOver();
    void Run(int direction); // -1 left, +1 right
    void Stop();

    platform::Ref<ActiveMover> _mover;
    bool _leavingGround = false;
    int _leftHeld = 0; // fingers on each direction button
    int _rightHeld = 0;
    long long _jumpFrame = -1; // the frame of the last jump press
};

} // namespace ellor
