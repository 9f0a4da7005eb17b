#pragma once
// A level button of the level selection: pressing it shows the loading screen (the menu's focus
// lets go, and a scene starts one load), half a second later stores the level as the one being
// played and loads its scene, which starts on a key press or tap once the bar reads 0.9
// (LoadingScreenTravel). A closed button shows its Russian overlay in Russian.
#include "platform/core/Ref.hpp"
#include "ui/LoadingScreenTravel.hpp"

namespace platform {
class Button;
} // namespace platform

namespace ellor {

class LevelSelection : public LoadingScreenTravel {
public:
    // Set per scene object, beside the loading screen's parts.
    int _level = 0;                                      // the level number, also its build index
    platform::Ref<platform::SceneObject> _rusCloseImage; // optional
    platform::Ref<platform::Button> Button;              // default: the button on this object

    virtual void LevelHandler();

    // The button this serves (the level-button pass sets its interactable flag).
    platform::Button& OwnButton();

    void OnFirstTick() override;

private:
    // Stored (and flushed) before the load begins: quitting during the load keeps the chosen level.
    std::shared_ptr<platform::AsyncLoad> StartLoad(platform::SceneManager& scenes) override;
};

} // namespace ellor
