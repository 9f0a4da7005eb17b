#pragma once
// Base of the per-state behaviours an animation controller lists under a state's "relays". The
// animator adds one instance per (animator, state) as a component of its own object, so a relay has
// the whole component toolkit (Time(), GetScene().FindWithTag(...), routines). The animator calls
// OnStateEntered when that state begins playing and OnStateUpdate on every animation update while
// it plays (once per frame, after time advanced), as long as the relay component is enabled.
// Relay types register like any component: RegisterType<MyRelay>("MyRelay", ...) or PLATFORM_REGISTER.
#include "platform/core/Component.hpp"

namespace platform {

class Animator;

class StateRelay : public Component {
public:
    virtual void OnStateEntered(Animator& /*animator*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/) {}
};

} // namespace platform
