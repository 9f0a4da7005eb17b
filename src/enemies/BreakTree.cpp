/*
 * Fires a prop's "Break" animation whenever an object tagged "Player" enters its trigger, using
 * the animator found on the same object at the first tick.
 */
#include "enemies/BreakTree.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(BreakTree, type) {
    (void)type; // nothing is set per object
}

void BreakTree::OnFirstTick() {
    animator = GetComponent<platform::Animator>();
}

void BreakTree::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag == "Player") {
        animator->SetTrigger("Break");
    }
}

} // namespace ellor
