#pragma once
// The game-over screen's sound: each time the screen shows, the game-over tune plays and the level
// and boss music stop (they are not started again when the screen hides).
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class AudioSource;
}

namespace ellor {

class gameover : public platform::Component {
public:
    platform::Ref<platform::AudioSource> mainsound; // set per scene object: the level music
    platform::Ref<platform::AudioSource> gameov;    // set per scene object: the game-over tune
    platform::Ref<platform::AudioSource> BossMusic; // set per scene object: the boss music

    void OnEnabled() override;
};

} // namespace ellor
