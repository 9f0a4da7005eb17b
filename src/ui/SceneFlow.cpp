/*
 * Gives the immediate scene switches one place: by fixed name, by build index or by the active
 * scene's own name.
 */
#include "ui/SceneFlow.hpp"

#include "platform/core/RunContext.hpp"
#include "platform/core/SceneManager.hpp"

namespace ellor {

void LoadMainMenu(platform::RunContext& context) {
    context.Scenes().LoadScene(kMainMenuScene);
}

void LoadFirstScene(platform::RunContext& context) {
    context.Scenes().LoadScene(kFirstScene);
}

void ReloadActiveScene(platform::RunContext& context) {
    platform::SceneManager& scenes = context.Scenes();
    // The name is read at call time, so the restart follows whichever scene is active.
    scenes.LoadScene(scenes.ActiveName());
}

} // namespace ellor
