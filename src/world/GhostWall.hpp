#pragma once
// A wall that crumbles at the first thing entering it: with its rockfall sound when that is the hero
// or the hero's shot, silently for anything else.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class AudioSource;
}

namespace ellor {

class GhostWall final : public platform::Component {
public:
    platform::Ref<platform::AudioSource> _kamnepad; // the crumbling sound; set per scene object

private:
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
