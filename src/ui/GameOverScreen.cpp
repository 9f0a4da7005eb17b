/*
 * Ties the muting of two music sources to the screen being enabled and passes the restart and exit
 * buttons on to the scene flow. The revival button only hides the screen, which also brings the
 * music back through OnDisabled.
 */
#include "ui/GameOverScreen.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Scene.hpp"
#include "player/PlayerController.hpp"
#include "ui/SceneFlow.hpp"

namespace ellor {

namespace {
constexpr int kRessurectionCost = 15;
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
        // Either source may be unset, and one missing source must not keep the other from being
        // muted.
        if (music) {
            music->SetMute(mute);
        }
    }
}

void GameOverScreen::RestartHandler() {
    ReloadActiveScene(Context());
}

void GameOverScreen::ExitHandler() {
    LoadFirstScene(Context());
}

void GameOverScreen::RessurectionHandler() {
    // The limit is inclusive: a score of 15 closes the screen, 14 leaves it open. Nothing is
    // deducted here.
    if (_playerController->score >= kRessurectionCost) {
        Object().SetActive(false);
    }
}

} // namespace ellor
