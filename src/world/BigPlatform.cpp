/*
 * Switches the referenced object on when a collider tagged "Player" enters; a repeated entry only
 * sets it active again.
 */
#include "world/BigPlatform.hpp"

#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(BigPlatform, type) {
    type.Field("_bigPlatform", &BigPlatform::_bigPlatform);
}

void BigPlatform::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag == "Player") {
        _bigPlatform->SetActive(true);
    }
}

} // namespace ellor
