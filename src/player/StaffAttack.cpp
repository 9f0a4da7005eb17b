/*
 * Polls the button each frame and sends both entry points through Request, which alone checks the
 * cooldown and the lock. Shoot then asks the derived class for its Loadout and creates the
 * projectiles.
 */
#include "player/StaffAttack.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/input/InputState.hpp"
#include "player/KeyBoardController.hpp"

namespace ellor {

PLATFORM_REGISTER(StaffAttack, type) {
    type.Field("timeRate", &StaffAttack::timeRate)
        .Operation("ShootButtonDown", &StaffAttack::ShootButtonDown);
}

void StaffAttack::OnCreated() {
    animator = GetComponent<platform::Animator>();
    _controller = GetComponent<KeyBoardController>();
}

void StaffAttack::OnFrameTick() {
    if (Input().GetButtonDown(button)) {
        Request();
    }
}

void StaffAttack::ShootButtonDown() {
    Request();
}

void StaffAttack::Request() {
    const float now = Time().Time();
    // Strictly later: with timeRate 1, a shot at 5.0 sets nextTime to 6.0, and a request at
    // exactly 6.0 is still refused.
    if (!(now > nextTime) || _controller->_blockAllMove) {
        return;
    }
    animator->SetTrigger("Shoot");
    nextTime = now + timeRate;
    Shoot();
}

void StaffAttack::Shoot() {
    // Fetched anew for each shot, so changed references count from the next one.
    const Shots shots = Loadout();
    for (const auto& point : shots.firePoints) {
        const platform::Transform& at = point->transform;
        Instantiate(shots.bullet, at.Position(), at.Rotation());
    }
    shots.sound->Play();
}

} // namespace ellor
