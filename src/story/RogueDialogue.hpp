#pragma once
// The rogue's zone: each time the hero walks in, the rogue's dialogue box shows.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Animator;
} // namespace platform

namespace ellor {

class RogueDialogue final : public platform::Component {
public:
    platform::Ref<platform::SceneObject> _text; // set per scene object

private:
    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;

    platform::Ref<platform::Animator> anim; // the rogue's own; its clips play by themselves
};

} // namespace ellor
