#pragma once
// The main menu's options panel: back to the button group, the reset confirmation (whose Yes and
// No the shop serves), and the credits panel with its own back button.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class OptionCanvasMenu : public platform::Component {
public:
    platform::Ref<platform::SceneObject> AreYouSurePanel; // the reset confirmation
    platform::Ref<platform::SceneObject> optionsMenuUI;   // the options panel
    platform::Ref<platform::SceneObject> _allButtons;     // the main menu's button group
    platform::Ref<platform::SceneObject> _gameLogo;
    platform::Ref<platform::SceneObject> _creditPanel;

    void BackHandler();
    void ResetGameHandler();
    void CreditHandler();
    void BackCreditPanel();
};

} // namespace ellor
