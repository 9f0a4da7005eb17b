#pragma once
// Plays the hero's jump sound when asked; the jump animation calls JumpHandler on its first frame,
// so double jumps, which the mover itself keeps silent, are heard too.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class AudioSource;
}

namespace ellor {

class SFXProverka : public platform::Component {
public:
    platform::Ref<platform::AudioSource> JumpSound; // set per scene object

    void JumpHandler();
};

} // namespace ellor
