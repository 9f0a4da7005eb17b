#pragma once
// Switches its own object (a lit panel) off a set time after each request. The timer lives on the
// panel, not on whatever lit it, so a panel lit by a shot that ends first still goes dark on time.
// Each request keeps its own time; the first one due switches the panel off, which ends the rest.
#include "platform/core/Component.hpp"

namespace ellor {

class PanelSwitchOff : public platform::Component {
public:
    // Switches `panel` off after `seconds`, through the keeper on it (added at the first request).
    // A panel that is not lit now has nothing to switch off.
    static void After(platform::SceneObject& panel, float seconds);

private:
    platform::Routine SwitchOffAfter(float seconds);
};

} // namespace ellor
