/*
 * Moves the hero from touch buttons bound to its operations. Presses and releases keep a count of
 * fingers per direction and choose a signed speed, which the physics tick puts on the body; the
 * frame tick sets the air and ground animation and refills the extra jumps. Every press first
 * calls TakeOver and then asks the KeyBoardController on the same object whether movement is
 * locked, so OnCreated has to run before any press. Jumping, sinking and zones go through
 * MoverRules, as they do for the keyboard.
 */
#include "player/MobileController.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/RigidBody.hpp"
#include "player/ActiveMover.hpp"
#include "player/KeyBoardController.hpp"
#include "player/MoverRules.hpp"

#include <algorithm>

namespace ellor {

PLATFORM_REGISTER(MobileController, type) {
    type.Field("animator", &MobileController::animator)
        .Field("speed", &MobileController::speed)
        .Field("jumpForce", &MobileController::jumpForce)
        .Field("mushroomJumpForce", &MobileController::mushroomJumpForce)
        .Field("normalspeed", &MobileController::normalspeed)
        .Field("_normalGravityScale", &MobileController::_normalGravityScale)
        .Field("water", &MobileController::water)
        .Field("_platform", &MobileController::_platform)
        .Field("jumpsound", &MobileController::jumpsound)
        .Field("rb", &MobileController::rb)
        .Field("facingRight", &MobileController::facingRight)
        .Field("isGrounded", &MobileController::isGrounded)
        .Field("groundCheck", &MobileController::groundCheck)
        .Field("chekRadius", &MobileController::chekRadius)
        .Field("whatIsGround", &MobileController::whatIsGround)
        .Field("extraJumps", &MobileController::extraJumps)
        .Field("extraJumpsValue", &MobileController::extraJumpsValue)
        .Field("_controller", &MobileController::_controller)
        .Operation("OnLeftButtonDown", &MobileController::OnLeftButtonDown)
        .Operation("OnRightButtonDown", &MobileController::OnRightButtonDown)
        .Operation("OnLeftButtonUp", &MobileController::OnLeftButtonUp)
        .Operation("OnRightButtonUp", &MobileController::OnRightButtonUp)
        .Operation("OnButtonUp", &MobileController::OnButtonUp)
        .Operation("OnJumpButtonDown", &MobileController::OnJumpButtonDown)
        .Operation("OnButtonDown", &MobileController::OnButtonDown);
}

void MobileController::OnCreated() {
    _controller = GetComponent<KeyBoardController>();
    // Here speed is the current signed velocity, not a setting, so a value from the scene is
    // dropped; normalspeed holds the size.
    speed = 0;
    animator = GetComponent<platform::Animator>();
    extraJumps = extraJumpsValue;
    rb = GetComponent<platform::RigidBody>();
    _mover = GetComponent<ActiveMover>();
}

bool MobileController::Locked() const {
    return _controller->_blockAllMove;
}

void MobileController::TakeOver() {
    // The ActiveMover is optional: without one, the buttons work and no hand-over takes place.
    if (_mover) {
        _mover->UseTouch();
    }
}

// Takes -1 for left or 1 for right. With normalspeed 4, left gives speed -4 and a half turn about
// y. The angle is set outright, so repeating a direction changes nothing.
void MobileController::Run(int direction) {
    speed = static_cast<float>(direction) * normalspeed;
    Object().transform.SetEulerAngles(platform::Vec3(0, direction < 0 ? 180.0f : 0.0f, 0));
}

void MobileController::Stop() {
    speed = 0;
    animator->SetBool("Walk", false);
}

void MobileController::OnLeftButtonDown() {
    TakeOver();
    // Counted even while locked, so that the later release has a press to cancel.
    ++_leftHeld;
    // The latest direction wins: a left press reverses a run to the right, while a second finger
    // on left finds the speed negative already and leaves it.
    if (speed >= 0 && !Locked()) {
        Run(-1);
    }
}

void MobileController::OnRightButtonDown() {
    TakeOver();
    ++_rightHeld;
    if (speed <= 0 && !Locked()) {
        Run(1);
    }
}

void MobileController::OnLeftButtonUp() {
    // Held at 0 because OnButtonUp may have cleared the count before this release arrives. At -1,
    // the next press would only bring it back to 0 and look like no press at all.
    _leftHeld = std::max(_leftHeld - 1, 0);
    if (_leftHeld > 0) {
        return; // another finger still holds it
    }
    // Falls back to the other button if it is still down: hold right, press left and the speed is
    // -4; release left and it returns to 4, with normalspeed 4.
    if (_rightHeld > 0 && !Locked()) {
        Run(1);
    } else {
        Stop();
    }
}

void MobileController::OnRightButtonUp() {
    _rightHeld = std::max(_rightHeld - 1, 0);
    if (_rightHeld > 0) {
        return;
    }
    // Under the lock a release stops the hero even with left still held, since no run may start
    // then.
    if (_leftHeld > 0 && !Locked()) {
        Run(-1);
    } else {
        Stop();
    }
}

void MobileController::OnButtonUp() {
    // Forgets all fingers at once, so a release that follows cannot start a run the other way.
    _leftHeld = 0;
    _rightHeld = 0;
    Stop();
}

void MobileController::OnJumpButtonDown() {
    TakeOver();
    if (Locked()) {
        return;
    }
    // A second finger on jump in the same frame is the same press, as Space and W together are.
    const long long frame = Time().FrameCount();
    if (frame == _jumpFrame) {
        return;
    }
    // Recorded only after the lock test, so a press refused by the lock does not use up the frame.
    _jumpFrame = frame;
    // The lock argument is false because a locked press has already returned above. Touch thus
    // refuses every jump under the lock, where the keyboard leaves that choice to PressJump.
    MoverRules::PressJump({animator, rb, jumpsound, extraJumps, isGrounded, _leavingGround, water, jumpForce},
                          false);
}

void MobileController::OnButtonDown() {
    TakeOver();
    if (Locked()) {
        return;
    }
    if (!water) {
        _platform->SetActive(false);
        StartRoutine(MoverRules::ReactivateAfter(_platform, MoverRules::kPlatformDropSeconds));
    } else {
        rb->SetGravityScale(MoverRules::kSinkGravity);
    }
}

void MobileController::OnPhysicsTick() {
    isGrounded = MoverRules::TestGround(*this, groundCheck, chekRadius, whatIsGround, _leavingGround);
    // No input is read here: the speed set by the last button event holds until another one
    // changes it.
    rb->SetVelocity(platform::Vec2(speed, rb->Velocity().y));
    // Only ever turns Walk on; Stop turns it off, and so does OnFrameTick while the hero is in the
    // air.
    if (speed != 0) {
        animator->SetBool("Walk", true);
    }
}

void MobileController::OnFrameTick() {
    MoverRules::KeepLandGravity(water, rb);
    if (!isGrounded) {
        animator->SetBool("Walk", false);
        animator->SetTrigger("Jump");
    } else {
        animator->SetTrigger("Idle");
        // Refilled on each grounded frame, from the ground test of the latest physics tick.
        extraJumps = extraJumpsValue;
    }
}

void MobileController::OnCollisionEnter(const platform::Collision& hit) {
    // Only the mover that drives bounces: the keyboard mover bounces on its own contact, with its
    // own force, while it drives.
    if (hit.OtherObject().tag == "Jump" && Enabled()) {
        StartRoutine(MoverRules::BounceAfter(rb, mushroomJumpForce, MoverRules::kMushroomDelaySeconds));
    }
}

void MobileController::OnTriggerEnter(platform::Collider& other) {
    // Has no Enabled test, unlike the bounce: this mover passes on its own water flag whether or
    // not it is the one driving.
    MoverRules::EnterZone(other.Object().tag, water, rb);
}

void MobileController::OnTriggerExit(platform::Collider& other) {
    MoverRules::LeaveZone(other.Object().tag, water, rb, _normalGravityScale);
}

} // namespace ellor
