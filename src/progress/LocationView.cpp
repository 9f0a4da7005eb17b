/*
 * Finds the location's button and, on the first tick, decides about the Russian overlay from the
 * interactable flag that the creation pass has already set.
 */
#include "progress/LocationView.hpp"

#include "platform/core/Register.hpp"
#include "platform/ui/Button.hpp"
#include "progress/SelectionButton.hpp"

namespace ellor {

PLATFORM_REGISTER(LocationView, type) {
    type.Field("Button", &LocationView::Button).Field("_rusImage", &LocationView::_rusImage);
}

platform::Button& LocationView::OwnButton() {
    return ellor::OwnButton(*this, Button);
}

void LocationView::OnFirstTick() {
    ShowRussianClosedOverlay(OwnButton(), _rusImage);
}

} // namespace ellor
