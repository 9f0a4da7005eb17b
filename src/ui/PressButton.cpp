/*
 * Tracks which pointers hold the button and invokes the bound calls from the frame tick while at
 * least one does.
 */
#include "ui/PressButton.hpp"

#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/ui/EventListCodec.hpp"

#include <algorithm>

namespace ellor {

PLATFORM_REGISTER(PressButton, type) {
    type.Field("OnPressed", &PressButton::OnPressed);
}

void PressButton::UiPointerDown(const platform::UiPointerEvent& event) {
    if (std::find(_pointers.begin(), _pointers.end(), event.pointerId) == _pointers.end()) {
        _pointers.push_back(event.pointerId);
    }
    _isPressed = true;
}

void PressButton::UiPointerUp(const platform::UiPointerEvent& event) {
    std::erase(_pointers, event.pointerId);
    // With pointers 0 and 1 down, releasing 0 leaves 1 in the list and the button held; releasing
    // 1 then empties it.
    _isPressed = !_pointers.empty();
}

void PressButton::OnFrameTick() {
    // A press and release that both fall between two ticks invoke nothing.
    if (_isPressed && Time().TimeScale() > 0) {
        OnPressed.Invoke(*this, "OnPressed");
    }
}

} // namespace ellor
