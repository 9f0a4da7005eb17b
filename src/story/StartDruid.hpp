#pragma once
// The dying druid: each time the hero walks up, its help text shows and, 5 s later, it plays its
// death ("Death") and the decorative grid it guarded appears. Every entry starts its own 5 s.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class Animator;
} // namespace platform

namespace ellor {

class StartDruid final : public platform::Component {
public:
    static constexpr float kDeathDelaySeconds = 5.0f;

    platform::Ref<platform::SceneObject> _helpText; // set per scene object
    platform::Ref<platform::SceneObject> gridDecor; // set per scene object

private:
    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;

    platform::Routine DieAfter(float seconds);

    platform::Ref<platform::Animator> anim; // the druid's own
};

} // namespace ellor
