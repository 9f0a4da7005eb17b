/*
 * Turns a trigger entry into a call to the inherited Travel, which later comes back through
 * StartLoad for the scene name.
 */
#include "ui/MainMenuLoading.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(MainMenuLoading, type) {
    type.Base<LoadingScreenTravel>().Field("_nextLevel", &MainMenuLoading::_nextLevel);
}

void MainMenuLoading::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag == "Player") {
        Travel();
    }
}

std::shared_ptr<platform::AsyncLoad> MainMenuLoading::StartLoad(platform::SceneManager& scenes) {
    // Read after the wait in LoadAfterWait, so the name set at that moment is the one loaded.
    return scenes.LoadSceneAsync(_nextLevel);
}

} // namespace ellor
