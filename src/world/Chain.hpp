#pragma once
// A chained gate that opens once, when the hero first reaches it: its sound, and the animation
// trigger "Chain" (the clip moves or switches off what blocks the way).
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Animator;
class AudioSource;
} // namespace platform

namespace ellor {

class Chain final : public platform::Component {
public:
    platform::Ref<platform::AudioSource> _gateSound; // set per scene object
    bool _gate = true;                               // not opened yet
    platform::Ref<platform::Animator> animator;      // its own, fetched before the first tick

private:
    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
