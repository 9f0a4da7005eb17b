/*
 * Starts a scene change from a button press: LevelHandler calls the inherited Travel, and after
 * its wait StartLoad begins loading by build index.
 */
#include "ui/TankvilasLoading.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/SceneManager.hpp"

namespace ellor {

PLATFORM_REGISTER(TankvilasLoading, type) {
    type.Base<LoadingScreenTravel>()
        .Field("_level", &TankvilasLoading::_level)
        .Operation("LevelHandler", &TankvilasLoading::LevelHandler);
}

void TankvilasLoading::LevelHandler() {
    Travel();
}

std::shared_ptr<platform::AsyncLoad> TankvilasLoading::StartLoad(platform::SceneManager& scenes) {
    return scenes.LoadSceneAsync(_level);
}

} // namespace ellor
