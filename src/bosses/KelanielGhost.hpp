#pragma once
// The ghost Kelaniel summons: 10 s after it appears its own animation gets "death" and the Kelaniel
// it names stops moving (`death`); 2 s later its box goes off. Which Kelaniel it names is the
// template's business (the ghost's own, on the ghost template).
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

namespace platform {
class Animator;
class BoxCollider;
} // namespace platform

namespace ellor {

class Kelaniel;

class KelanielGhost final : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::BoxCollider> _boxCol;
    platform::Ref<Kelaniel> kelaniel;

    void OnFirstTick() override;

private:
    platform::Routine FadeAfter(float seconds);
    platform::Routine BoxOffAfter(float seconds);
};

} // namespace ellor
