#pragma once
// The zone at a house's entrance (outside) or exit (inside). While the hero stands in it the
// entrance's on-screen button is shown: the chosen button's animator gets "Up" when the hero comes
// in and "Down" when it leaves, after the button panel is shown; other panels named here are hidden
// each time. The Interact key (and its pad button) presses the shown button while the hero is in
// the zone, so keyboard and pad players need no pointer.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Animator;
}

namespace ellor {

class EnterDoor : public platform::Component {
public:
    platform::Ref<platform::Animator> _enterButton; // set per scene object
    platform::Ref<platform::Animator> _exitButton;  // set per scene object
    platform::Ref<platform::SceneObject> _panel;    // set per scene object: the buttons' panel
    platform::Ref<platform::SceneObject> _panel1;   // optional: panels to hide
    platform::Ref<platform::SceneObject> _panel2;
    platform::Ref<platform::SceneObject> _panel3;
    bool isExit = false; // the zone inside the house, whose button leads out

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void OnFrameTick() override;
    void OnDisabled() override;

private:
    // The button this zone shows: the exit button inside the house, else the enter button.
    platform::Animator& ChosenButton() const;
    void ShowButton(const char* trigger) const;

    int heroContacts = 0; // the hero's colliders in the zone
};

} // namespace ellor
