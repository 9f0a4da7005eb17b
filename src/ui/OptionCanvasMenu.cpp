/*
 * Moves between the options panel, the main button group and the credits by switching whole panels
 * on and off. BackHandler reverses what MainMenu::LeaveButtonsFor did, and CreditHandler and
 * BackCreditPanel undo each other.
 */
#include "ui/OptionCanvasMenu.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(OptionCanvasMenu, type) {
    type.Field("AreYouSurePanel", &OptionCanvasMenu::AreYouSurePanel)
        .Field("optionsMenuUI", &OptionCanvasMenu::optionsMenuUI)
        .Field("_allButtons", &OptionCanvasMenu::_allButtons)
        .Field("_gameLogo", &OptionCanvasMenu::_gameLogo)
        .Field("_creditPanel", &OptionCanvasMenu::_creditPanel)
        .Operation("BackHandler", &OptionCanvasMenu::BackHandler)
        .Operation("ResetGameHandler", &OptionCanvasMenu::ResetGameHandler)
        .Operation("CreditHandler", &OptionCanvasMenu::CreditHandler)
        .Operation("BackCreditPanel", &OptionCanvasMenu::BackCreditPanel);
}

void OptionCanvasMenu::BackHandler() {
    optionsMenuUI->SetActive(false);
    _allButtons->SetActive(true);
    // MainMenu hid the logo together with the buttons, so both return.
    _gameLogo->SetActive(true);
}

void OptionCanvasMenu::ResetGameHandler() {
    // Nothing is reset here; only the question is shown, and the options panel stays active.
    AreYouSurePanel->SetActive(true);
}

void OptionCanvasMenu::CreditHandler() {
    optionsMenuUI->SetActive(false);
    _creditPanel->SetActive(true);
}

void OptionCanvasMenu::BackCreditPanel() {
    optionsMenuUI->SetActive(true);
    _creditPanel->SetActive(false);
}

} // namespace ellor
