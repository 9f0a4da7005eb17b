#pragma once
// The timed steps of a house entrance's click, run on the hero it moves: the hero stays active the
// whole time, while the button that was clicked may slide away and be switched off (its "Down"
// clip, a panel its zone hides) before the steps are due. Half a second after the click the hero
// arrives on the other side; 3 s after it the fade goes away. Each click keeps its own times, as the
// button's own routines would.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class EnterHouse;

class HouseTransition : public platform::Component {
public:
    // Starts both steps for that click, on the keeper on the button's `player` (added at the first
    // click).
    static void Begin(EnterHouse& button);

private:
    platform::Routine ArriveAfter(platform::Ref<EnterHouse> button, float seconds);
    platform::Routine HideAfter(platform::Ref<platform::SceneObject> fade, float seconds);
};

} // namespace ellor
