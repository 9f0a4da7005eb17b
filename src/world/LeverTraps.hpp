#pragma once
// A zone that rebuilds part of the level when the hero enters it: two platforms appear and an
// up-and-down platform goes. Entering again sets the same again.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class LeverTraps final : public platform::Component {
public:
    platform::Ref<platform::SceneObject> _leverNewPlatform;  // shown; set per scene object
    platform::Ref<platform::SceneObject> _leverNewPlatform2; // shown; set per scene object
    platform::Ref<platform::SceneObject> _upDownPlatformRB;  // hidden; set per scene object

private:
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
