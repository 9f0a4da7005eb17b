/*
 * Runs the delayed part of a house button's click as two independent routines on the hero: one
 * calls the button's Arrive, the other hides the fade.
 */
#include "world/HouseTransition.hpp"

#include "platform/core/Register.hpp"
#include "world/EnterHouse.hpp"

namespace ellor {

PLATFORM_REGISTER(HouseTransition, type) {
    (void)type;
}

void HouseTransition::Begin(EnterHouse& button) {
    platform::SceneObject& hero = *button.player;
    // A keeper added by an earlier click is reused, so further clicks do not pile up components.
    auto keeper = hero.GetComponent<HouseTransition>();
    HouseTransition& steps = keeper ? *keeper : hero.AddComponent<HouseTransition>();
    steps.StartRoutine(steps.ArriveAfter(button, EnterHouse::kMoveDelaySeconds));
    steps.StartRoutine(steps.HideAfter(button.fade, EnterHouse::kFadeSeconds));
}

platform::Routine HouseTransition::ArriveAfter(platform::Ref<EnterHouse> button, float seconds) {
    co_await platform::Seconds(seconds);
    // Tested after the wait, since the button may be gone by then.
    if (button) {
        button->Arrive();
    }
}

platform::Routine HouseTransition::HideAfter(platform::Ref<platform::SceneObject> fade, float seconds) {
    co_await platform::Seconds(seconds);
    if (fade) {
        fade->SetActive(false);
    }
}

} // namespace ellor
