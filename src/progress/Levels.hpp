#pragma once
// A location's panel of level buttons: its back button returns to the location map, and in Russian
// it shows its Russian background.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class Levels : public platform::Component {
public:
    // All set per scene object.
    platform::Ref<platform::SceneObject> _levels;        // the panel itself
    platform::Ref<platform::SceneObject> _locationImage; // the map to return to
    platform::Ref<platform::SceneObject> _rusBackground; // optional

    void BackHandler();

    void OnFirstTick() override;
};

} // namespace ellor
