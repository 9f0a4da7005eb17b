#include "ui/PauseMenu.hpp"

#include "platform/core/AppActivity.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/input/InputState.hpp"
#include "ui/SceneFlow.hpp"

namespace ellor {

PLATFORM_REGISTER(PauseMenu, type) {
    type.Field("pauseMenuUI", &PauseMenu::pauseMenuUI)
        .Operation("Pause", &PauseMenu::Pause)
        .Operation("Resume", &PauseMenu::Resume)
        .Operation("RestartHandler", &PauseMenu::RestartHandler)
        .Operation("ExitHandler", &PauseMenu::ExitHandler)
        // Reads the pause key before the hero's frame ticks: the panel it opens takes the keys of
        // this frame, so a jump pressed together with the pause is not made under the panel.
        .Priority(-100);
}

void PauseMenu::OnFrameTick() {
    if (Input().GetKeyDown(platform::Key::Escape)) {
        if (pauseMenuUI->ActiveSelf()) {
            Resume();
        } else {
            Pause();
        }
        return;
    }
    // A player who switched to another window, or whose pad went away, is not playing: the level
    // waits. Not when a menu is up already (it has the keys): the game is stopped or over there.
    const auto& activity = Context().Static<platform::AppActivity>();
    if ((activity.focusLostThisFrame || activity.padRemovedThisFrame) && !Input().GameKeysBlocked() &&
        !pauseMenuUI->ActiveSelf()) {
        Pause();
    }
}

void PauseMenu::Pause() {
    pauseMenuUI->SetActive(true);
    Context().clock.SetTimeScale(0);
}

void PauseMenu::Resume() {
    pauseMenuUI->SetActive(false);
    Context().clock.SetTimeScale(1);
}

void PauseMenu::RestartHandler() {
    ReloadActiveScene(Context());
    Context().clock.SetTimeScale(1);
}

void PauseMenu::ExitHandler() {
    // The clock stays stopped until the main menu starts it.
    LoadMainMenu(Context());
}

} // namespace ellor
