#pragma once
// A location button of the location map. The level-button pass (LocationCanvas) opens it with the
// location's first level; closed, it shows its Russian overlay in Russian.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Button;
} // namespace platform

namespace ellor {

class LocationView : public platform::Component {
public:
    platform::Ref<platform::Button> Button;         // default: the button on this object
    platform::Ref<platform::SceneObject> _rusImage; // optional

    // The button this serves (the level-button pass sets its interactable flag).
    platform::Button& OwnButton();

    void OnFirstTick() override;
};

} // namespace ellor
