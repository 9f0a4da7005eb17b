/*
 * Changes the level by activation alone when an object tagged "Player" enters the trigger.
 */
#include "world/LeverTraps.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(LeverTraps, type) {
    type.Field("_leverNewPlatform", &LeverTraps::_leverNewPlatform)
        .Field("_leverNewPlatform2", &LeverTraps::_leverNewPlatform2)
        .Field("_upDownPlatformRB", &LeverTraps::_upDownPlatformRB);
}

void LeverTraps::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag != "Player") {
        return;
    }
    // Unlike the lever's optional object, these three are used without a test, so the scene must
    // set them all.
    _leverNewPlatform->SetActive(true);
    _leverNewPlatform2->SetActive(true);
    _upDownPlatformRB->SetActive(false);
}

} // namespace ellor
