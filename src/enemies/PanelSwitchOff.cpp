/*
 * Books a delayed switch-off on the panel itself, reusing the timer component if the panel already
 * has one.
 */
#include "enemies/PanelSwitchOff.hpp"

#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(PanelSwitchOff, type) {
    (void)type;
}

void PanelSwitchOff::After(platform::SceneObject& panel, float seconds) {
    if (!panel.ActiveInHierarchy()) {
        return;
    }
    auto keeper = panel.GetComponent<PanelSwitchOff>();
    PanelSwitchOff& timer = keeper ? *keeper : panel.AddComponent<PanelSwitchOff>();
    // A new request does not extend an earlier one: 1 s requests at 0 s and 0.5 s darken the panel
    // at 1 s.
    timer.StartRoutine(timer.SwitchOffAfter(seconds));
}

platform::Routine PanelSwitchOff::SwitchOffAfter(float seconds) {
    co_await platform::Seconds(seconds);
    Object().SetActive(false);
}

} // namespace ellor
