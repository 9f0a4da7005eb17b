#pragma once
// On a level's loading screen: when the screen is first shown, the level music stops, the
// loading music plays and the level's play canvas is hidden (with it the pause key and panel).
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class AudioSource;
}

namespace ellor {

class AllCanvasFalse : public platform::Component {
public:
    platform::Ref<platform::SceneObject> _allCanvas; // the level's play canvas
    platform::Ref<platform::AudioSource> _loadingScreenMusic;
    platform::Ref<platform::AudioSource> _lvlMusic; // the level's music

private:
    void OnFirstTick() override;
};

} // namespace ellor
