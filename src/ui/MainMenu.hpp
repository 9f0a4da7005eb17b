#pragma once
// The main menu's views: the button group with the logo, the location selection, the shop and
// the options; its buttons switch from the group to the others (each panel's own back handler
// switches back), and quit. The menu starts with the clock running, so a pause left behind in a
// level never freezes it.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class MainMenu : public platform::Component {
public:
    platform::Ref<platform::SceneObject> optionsUI;
    platform::Ref<platform::SceneObject> shopUI;
    platform::Ref<platform::SceneObject> _allButtons;
    platform::Ref<platform::SceneObject> _locationsSelectionCanvas;
    platform::Ref<platform::SceneObject> _gameLogo;

    void StartHandler();
    void OptionsHandler();
    void ShopHandler();
    void ExitHandler();

private:
    void OnFirstTick() override;
    void LeaveButtonsFor(platform::SceneObject& view);
};

} // namespace ellor
