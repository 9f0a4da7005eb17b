#pragma once
// Choosing the widget a menu key moves the selection to.
#include "platform/base/Math.hpp"
#include "platform/ui/UiLayout.hpp"

#include <vector>

namespace platform {

class MenuFocus;
class Selectable;

// The panel's widgets a player can select now: active, enabled, interactable and laid out this
// frame, in hierarchy order.
std::vector<Selectable*> SelectableWidgets(const MenuFocus& panel, const UiLayout& layout);

// The nearest candidate in a screen direction (y down) from `from`'s centre to the candidate's
// nearest point, weighing distance against how far off the direction it lies; nullptr when nothing
// lies that way.
Selectable* FindNeighbour(const Selectable& from, Vec2 direction, const std::vector<Selectable*>& candidates,
                          const UiLayout& layout);

} // namespace platform
