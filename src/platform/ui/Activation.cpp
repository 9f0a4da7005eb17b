/*
 * Each method passes an active state to the component's own object; Toggle passes the opposite of
 * ActiveSelf.
 */
#include "platform/ui/Activation.hpp"

#include "platform/core/SceneObject.hpp"

namespace platform {

void Activation::Show() {
    Object().SetActive(true);
}

void Activation::Hide() {
    Object().SetActive(false);
}

void Activation::Toggle() {
    Object().SetActive(!Object().ActiveSelf());
}

void Activation::SetActive(bool active) {
    Object().SetActive(active);
}

} // namespace platform
