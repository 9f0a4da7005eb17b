/*
 * Turns a sighting reported by the VisionSensor base into Kelaniel's "jump" trigger, with `see` as
 * the flag that Armed() hands back to the base.
 */
#include "bosses/KelanielVision.hpp"

#include "bosses/Kelaniel.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

namespace {
constexpr float kBlindSeconds = 2;
} // namespace

PLATFORM_REGISTER(KelanielVision, type) {
    type.Base<VisionSensor>();
}

void KelanielVision::OnFirstTick() {
    kelaniel = GetComponent<Kelaniel>();
}

bool KelanielVision::OwnerFacesRight() const {
    return kelaniel->IsFacingRight();
}

void KelanielVision::React(platform::SceneObject& /*seen*/) {
    // Cleared here and set again only by ReArmAfter, so Armed() stays false for the whole wait.
    see = false;
    kelaniel->animator->SetTrigger("jump");
    StartRoutine(ReArmAfter(kBlindSeconds));
}

platform::Routine KelanielVision::ReArmAfter(float seconds) {
    co_await platform::Seconds(seconds);
    see = true;
}

} // namespace ellor
