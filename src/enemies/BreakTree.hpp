#pragma once
// A tree (or a like prop) that plays its breaking animation each time the hero walks into it.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Animator;
} // namespace platform

namespace ellor {

class BreakTree final : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;

    void OnFirstTick() override;
    void OnTriggerEnter(platform::Collider& other) override;
};

} // namespace ellor
