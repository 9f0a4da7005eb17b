/*
 * Looks up the animator and the collider on each call, so nothing is cached and no earlier setup
 * call is needed.
 */
#include "world/AnimatedDoor.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

void AnimatedDoor::ShowOpen(bool open) const {
    GetComponent<platform::Animator>()->SetBool("open", open);
}

void AnimatedDoor::StopBlocking() const {
    if (auto collider = GetComponent<platform::Collider>()) {
        collider->SetEnabled(false);
    }
}

} // namespace ellor
