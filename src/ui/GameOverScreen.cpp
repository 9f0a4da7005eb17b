#include "ui/GameOverScreen.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "player/PlayerController.hpp"

namespace ellor {

namespace {
constexpr int kRessurectionCost = 15;
constexpr int kFirstScene = 0;
} // namespace

PLATFORM_REGISTER(GameOverScreen, type) {
    type.Field("lvlmusic", &GameOverScreen::lvlmusic)
        .Field("bossLvlMusic", &GameOverScreen::bossLvlMusic)
        .Field("_playerController", &GameOverScreen::_playerController)
        .Operation("RestartHandler", &GameOverScreen::RestartHandler)
        .Operation("ExitHandler", &GameOverScreen::ExitHandler)
        .Operation("RessurectionHandler", &GameOverScreen::RessurectionHandler);
}

void GameOverScreen::OnFirstTick() {
    _playerController = GetScene().FindFirst<PlayerController>();
}

void GameOverScreen::OnEnabled() {
    MuteMusic(true);
}

void GameOverScreen::OnDisabled() {
    MuteMusic(false);
}

void GameOverScreen::MuteMusic(bool mute) {
    for (const auto& music : {lvlmusic, bossLvlMusic}) {
        if (music) {
            music->SetMute(mute);
        }
    }
}

void GameOverScreen::RestartHandler() {
    platform::SceneManager& scenes = Context().Scenes();
    scenes.LoadScene(scenes.ActiveName());
}

void GameOverScreen::ExitHandler() {
    Context().Scenes().LoadScene(kFirstScene);
}

void GameOverScreen::RessurectionHandler() {
    if (_playerController->score >= kRessurectionCost) {
        Object().SetActive(false);
    }
}

} // namespace ellor
