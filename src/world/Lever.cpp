/*
 * Sends the "Lever" trigger to the animator on the same object when something tagged "Player"
 * enters, then deactivates the linked object, if one is set.
 */
#include "world/Lever.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(Lever, type) {
    type.Field("_playerStopper", &Lever::_playerStopper);
}

void Lever::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag != "Player") {
        return;
    }
    GetComponent<platform::Animator>()->SetTrigger("Lever");
    if (_playerStopper) {
        _playerStopper->SetActive(false);
    }
}

} // namespace ellor
