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

    Selectable* Selected() const;
    void Select(Selectable* widget);

    // While held (a widget waits for the key the player will press for something), the menu keys do
    // nothing to the panel: no move, no Submit, no Cancel. The game's keys stay hidden. Disabling
    // the panel lets go.
    void HoldNavigation(bool held) { navigationHeld = held; }
    bool NavigationHeld() const { return navigationHeld; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Ref<Selectable> selected;
    bool navigationHeld = false;
};

} // namespace platform
