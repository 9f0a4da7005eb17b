/*
 * Connects a level button to the loading screen travel of its base class. LevelHandler only starts
 * the travel; the base calls back StartLoad, which saves the choice and supplies the load to wait
 * for.
 */
#include "progress/LevelSelection.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "progress/Location.hpp"
#include "progress/SelectionButton.hpp"

namespace ellor {

PLATFORM_REGISTER(LevelSelection, type) {
    type.Base<LoadingScreenTravel>()
        .Field("_level", &LevelSelection::_level)
        .Field("_rusCloseImage", &LevelSelection::_rusCloseImage)
        .Field("Button", &LevelSelection::Button)
        .Operation("LevelHandler", &LevelSelection::LevelHandler);
}

platform::Button& LevelSelection::OwnButton() {
    // The qualifier picks the free function; without it the member of the same name would hide it.
    return ellor::OwnButton(*this, Button);
}

void LevelSelection::OnFirstTick() {
    ShowRussianClosedOverlay(OwnButton(), _rusCloseImage);
}

void LevelSelection::LevelHandler() {
    Travel();
}

std::shared_ptr<platform::AsyncLoad> LevelSelection::StartLoad(platform::SceneManager& scenes) {
    Location& location = Location::Instance();
    location.SetCurrentLevelNumber(_level);
    // This writes the list of opened levels too, so the shared Location must already hold the
    // stored list.
    location.Save();
    return scenes.LoadSceneAsync(_level);
}

} // namespace ellor
