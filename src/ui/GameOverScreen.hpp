#pragma once
// The game-over screen: mutes the level and boss music while it shows, and serves its buttons:
// restart the level, back to the first scene, and the revival (which pays through the hero's
// health; this only closes the screen when the player can pay).
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class AudioSource;
}

namespace ellor {

class PlayerController;

class GameOverScreen : public platform::Component {
public:
    platform::Ref<platform::AudioSource> lvlmusic;     // optional
    platform::Ref<platform::AudioSource> bossLvlMusic; // optional
    platform::Ref<PlayerController> _playerController; // the level's one, found before the first tick

    void RestartHandler();
    void ExitHandler();
    void RessurectionHandler();

    void OnFirstTick() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void MuteMusic(bool mute);
};

} // namespace ellor
