/*
 * Holds the switch's state and keeps its graphic in step. Clicks, submits and code that wants
 * listeners told all go through SetIsOn, which ignores an unchanged value and invokes the event
 * last, so listeners see the new state.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/ui/Graphic.hpp"

namespace platform {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(*this, "onValueChanged", OperationArg(isOn));
}

// Has no equality check, so it refreshes the graphic even when the value stays the same.
void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) {
        g->SetEnabled(isOn);
    }
}

void Toggle::OnCreated() {
    ShowGraphic();
}

void Toggle::OnSubmit() {
    if (interactable && IsActiveAndEnabled()) {
        FlashPressed();
        SetIsOn(!isOn);
    }
}

void Toggle::OnPointerClick(const UiPointerEvent& /*event*/) {
    SetIsOn(!isOn);
}

} // namespace platform
