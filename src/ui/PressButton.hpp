#pragma once
// An on-screen button that keeps invoking its bound calls on every frame tick while it is held (the
// touch attack buttons: a held button fires again as soon as the attack's cooldown allows). Nothing
// runs on the press or the release themselves.
//
// It is held while any finger (or the mouse) is down on it: each pointer's release reaches it
// wherever that pointer is let go, so a finger that slid off the button still lets go of it, and
// one of two fingers lifting leaves it held by the other. While the game clock is stopped (the
// pause menu) a held button waits instead of acting behind the menu.
#include "platform/core/Component.hpp"
#include "platform/ui/EventList.hpp"
#include "platform/ui/PointerHandler.hpp"

#include <vector>

namespace ellor {

class PressButton : public platform::Component, public platform::PointerHandler {
public:
    bool _isPressed = false;
    platform::EventList OnPressed; // set per scene object

    void OnFrameTick() override;
    void UiPointerDown(const platform::UiPointerEvent& event) override;
    void UiPointerUp(const platform::UiPointerEvent& event) override;

private:
    std::vector<int> _pointers; // the pointers holding it
};

} // namespace ellor
