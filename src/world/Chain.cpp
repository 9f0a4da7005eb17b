/*
 * Plays a gate's sound and animation when the hero enters, with _gate as the latch that turns
 * later entries away.
 */
#include "world/Chain.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(Chain, type) {
    type.Field("_gateSound", &Chain::_gateSound)
        .Field("_gate", &Chain::_gate)
        .Field("animator", &Chain::animator);
}

void Chain::OnFirstTick() {
    animator = GetComponent<platform::Animator>();
}

void Chain::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag != "Player" || !_gate) {
        return;
    }
    _gateSound->Play();
    animator->SetTrigger("Chain");
    // Cleared so that a second collider of the hero, or a later visit, replays nothing.
    _gate = false;
}

} // namespace ellor
