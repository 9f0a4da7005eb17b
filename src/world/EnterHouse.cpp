/*
 * Handles the click on a house button. Enter covers the screen and hands the timing to
 * HouseTransition, which calls Arrive after the delay to move the hero and swap the camera sets.
 * isExit picks both the arrival point and the direction of the swap.
 */
#include "world/EnterHouse.hpp"

#include "platform/core/Register.hpp"
#include "platform/ui/Text.hpp"
#include "story/Language.hpp"
#include "world/HouseTransition.hpp"

namespace ellor {

namespace {
constexpr int kEnterRow = 39; // "Enter"
constexpr int kExitRow = 3;   // "Exit"

void SetAllActive(const std::vector<platform::Ref<platform::SceneObject>>& objects, bool active) {
    for (const auto& object : objects) {
        object->SetActive(active);
    }
}
} // namespace

PLATFORM_REGISTER(EnterHouse, type) {
    type.Field("fade", &EnterHouse::fade)
        .Field("destinationEnter", &EnterHouse::destinationEnter)
        .Field("destinationExit", &EnterHouse::destinationExit)
        .Field("player", &EnterHouse::player)
        .Field("isExit", &EnterHouse::isExit)
        .Field("_mainCamera", &EnterHouse::_mainCamera)
        .Field("_mainCamera1", &EnterHouse::_mainCamera1)
        .Field("_enter", &EnterHouse::_enter)
        .Field("_exit", &EnterHouse::_exit)
        .Operation("Enter", &EnterHouse::Enter);
}

void EnterHouse::OnFirstTick() {
    if (_enter) {
        _enter->SetText(Language::Text(kEnterRow));
    }
    if (_exit) {
        _exit->SetText(Language::Text(kExitRow));
    }
}

void EnterHouse::Enter() {
    // Shown here because HouseTransition only ever hides the fade.
    fade->SetActive(true);
    HouseTransition::Begin(*this);
}

void EnterHouse::Arrive() {
    const platform::SceneObject& arrival = isExit ? *destinationExit : *destinationEnter;
    player->transform.SetPosition(arrival.transform.Position());
    // The old set goes off before the new one comes on, so an object listed in both ends up
    // active.
    SetAllActive(isExit ? _mainCamera1 : _mainCamera, false);
    SetAllActive(isExit ? _mainCamera : _mainCamera1, true);
}

} // namespace ellor
