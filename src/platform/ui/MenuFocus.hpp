#pragma once
// Keyboard and pad navigation for a menu panel. While at least one active panel with this component
// exists, the game does not see key edges (InputState::SetGameKeysBlocked), and the most recently
// opened such panel has the focus: its selected widget shows a gold focus ring; the menu actions
// Up / Down / Left / Right move the selection to the nearest interactable widget of the panel in
// that direction on screen, Submit works the selected widget and Cancel runs onCancel. So every menu
// can be used without a mouse or a touch screen.
#include "platform/core/Component.hpp"
#include "platform/ui/EventList.hpp"

namespace platform {

class Selectable;

class MenuFocus : public Component {
public:
    Ref<Selectable> firstSelected; // default: the panel's first widget in hierarchy order
    EventList onCancel;

    Selectable* Selected() const { return selected.Get(); }
    void Select(Selectable* widget) { selected = Ref<Selectable>(widget); }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Selectable> selected;
};

} // namespace platform
