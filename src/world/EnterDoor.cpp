#include "world/EnterDoor.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/input/InputState.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/ui/Button.hpp"
#include "ui/GameControls.hpp"

namespace ellor {

PLATFORM_REGISTER(EnterDoor, type) {
    type.Field("_enterButton", &EnterDoor::_enterButton)
        .Field("_exitButton", &EnterDoor::_exitButton)
        .Field("_panel", &EnterDoor::_panel)
        .Field("_panel1", &EnterDoor::_panel1)
        .Field("_panel2", &EnterDoor::_panel2)
        .Field("_panel3", &EnterDoor::_panel3)
        .Field("isExit", &EnterDoor::isExit);
}

void EnterDoor::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag != "Player") {
        return;
    }
    ++heroContacts;
    ShowButton("Up");
}

void EnterDoor::OnTriggerExit(platform::Collider& other) {
    if (other.Object().tag != "Player") {
        return;
    }
    heroContacts = heroContacts > 0 ? heroContacts - 1 : 0;
    ShowButton("Down");
}

void EnterDoor::OnFrameTick() {
    if (heroContacts == 0 || !Input().GetKeyDown(kInteractKey)) {
        return;
    }
    // As a tap on it would: nothing while the button is hidden or not interactable.
    if (auto button = ChosenButton().Object().GetComponent<platform::Button>()) {
        button->Click();
    }
}

void EnterDoor::OnDisabled() {
    // Deactivation ends the zone's contacts without exits reaching it.
    heroContacts = 0;
}

platform::Animator& EnterDoor::ChosenButton() const {
    return isExit ? *_exitButton : *_enterButton;
}

void EnterDoor::ShowButton(const char* trigger) const {
    // The panel first: an animator on an inactive object drops what it is told.
    _panel->SetActive(true);
    ChosenButton().SetTrigger(trigger);
    for (const auto* panel : {&_panel1, &_panel2, &_panel3}) {
        if (*panel) {
            (*panel)->SetActive(false);
        }
    }
}

} // namespace ellor
