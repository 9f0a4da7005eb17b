#include "bosses/KelanielTrigger.hpp"

#include "bosses/Kelaniel.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/Collider.hpp"

namespace ellor {

PLATFORM_REGISTER(KelanielTrigger, type) {
    (void)type; // it finds its boss among its parents
}

void KelanielTrigger::OnTriggerEnter(platform::Collider& other) {
    if (other.Object().tag != "Player") {
        return;
    }
    GetComponentInParent<Kelaniel>()->OnTrigger();
}

} // namespace ellor
