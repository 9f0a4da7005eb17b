/*
 * Two independent timers, both started on the ghost's first tick, end it in stages: one fires the
 * death animation and marks the linked Kelaniel as dead, the other disables the box.
 */
#include "bosses/KelanielGhost.hpp"

#include "bosses/Kelaniel.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/core/Register.hpp"
#include "platform/physics/BoxCollider.hpp"

namespace ellor {

namespace {
constexpr float kLifeSeconds = 10;
// Counted from the first tick, as the 10 above is, so the box outlasts the "death" trigger by 12 -
// 10 = 2 s.
constexpr float kBoxSeconds = 12;
} // namespace

PLATFORM_REGISTER(KelanielGhost, type) {
    type.Field("animator", &KelanielGhost::animator)
        .Field("_boxCol", &KelanielGhost::_boxCol)
        .Field("kelaniel", &KelanielGhost::kelaniel);
}

void KelanielGhost::OnFirstTick() {
    StartRoutine(FadeAfter(kLifeSeconds));
    StartRoutine(BoxOffAfter(kBoxSeconds));
}

platform::Routine KelanielGhost::FadeAfter(float seconds) {
    co_await platform::Seconds(seconds);
    animator->SetTrigger("death");
    kelaniel->death = true;
}

platform::Routine KelanielGhost::BoxOffAfter(float seconds) {
    co_await platform::Seconds(seconds);
    _boxCol->SetEnabled(false);
}

} // namespace ellor
