#pragma once
// A lever the hero pulls by walking into it: every touch plays its pull ("Lever"), and the barrier
// it holds, if any, is gone for good. What the pull does beyond that is its clip's: events through
// an EventRelay beside the animator reach doors and traps elsewhere in the level.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class Lever : public platform::Component {
public:
    platform::Ref<platform::SceneObject> _playerStopper; // optional, set per scene object

    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
