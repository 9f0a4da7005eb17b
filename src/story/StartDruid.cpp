/*
 * Reacts to the player entering the trigger by showing the help text at once and leaving the rest
 * to a delayed routine.
 */
#include "story/StartDruid.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(StartDruid, type) {
    type.Field("_helpText", &StartDruid::_helpText).Field("gridDecor", &StartDruid::gridDecor);
}

void StartDruid::OnFirstTick() {
    anim = GetComponent<platform::Animator>();
}

void StartDruid::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag != "Player") {
        return;
    }
    _helpText->SetActive(true);
    StartRoutine(DieAfter(kDeathDelaySeconds));
}

platform::Routine StartDruid::DieAfter(float seconds) {
    // The routine is suspended here while frames go on; the grid and the animation then follow in
    // the same step.
    co_await platform::Seconds(seconds);
    gridDecor->SetActive(true);
    anim->SetTrigger("Death");
}

} // namespace ellor
