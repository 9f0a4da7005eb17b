/*
 * Exposes JumpHandler as a named operation that plays the referenced source, which must be set
 * beforehand.
 */
#include "player/SFXProverka.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(SFXProverka, type) {
    type.Field("JumpSound", &SFXProverka::JumpSound).Operation("JumpHandler", &SFXProverka::JumpHandler);
}

void SFXProverka::JumpHandler() {
    JumpSound->Play();
}

} // namespace ellor
