/*
 * Swaps the main menu between its button group and one of three other views. The opening handlers
 * all go through LeaveButtonsFor, which only turns the buttons off; turning them on again is left
 * to the views.
 */
#include "ui/MainMenu.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Services.hpp"

namespace ellor {

PLATFORM_REGISTER(MainMenu, type) {
    type.Field("optionsUI", &MainMenu::optionsUI)
        .Field("shopUI", &MainMenu::shopUI)
        .Field("_allButtons", &MainMenu::_allButtons)
        .Field("_locationsSelectionCanvas", &MainMenu::_locationsSelectionCanvas)
        .Field("_gameLogo", &MainMenu::_gameLogo)
        .Operation("StartHandler", &MainMenu::StartHandler)
        .Operation("OptionsHandler", &MainMenu::OptionsHandler)
        .Operation("ShopHandler", &MainMenu::ShopHandler)
        .Operation("ExitHandler", &MainMenu::ExitHandler);
}

void MainMenu::OnFirstTick() {
    // PauseMenu::ExitHandler leaves the scale at 0, so without this line the menu would run on a
    // stopped clock.
    Context().clock.SetTimeScale(1);
}

// The logo is hidden with the buttons, so a view's way back must show both, as
// OptionCanvasMenu::BackHandler does.
void MainMenu::LeaveButtonsFor(platform::SceneObject& view) {
    view.SetActive(true);
    _allButtons->SetActive(false);
    _gameLogo->SetActive(false);
}

void MainMenu::StartHandler() {
    LeaveButtonsFor(*_locationsSelectionCanvas);
}

void MainMenu::OptionsHandler() {
    LeaveButtonsFor(*optionsUI);
}

void MainMenu::ShopHandler() {
    LeaveButtonsFor(*shopUI);
}

void MainMenu::ExitHandler() {
    Context().Platform().Quit();
}

} // namespace ellor
