/*
 * Adds up scaled time and requests the object's destruction once, when the time limit passes or
 * the clip ends. The first tick just logs setups that have nothing to wait for.
 */
#include "platform/animator/AutoDestroy.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Scene.hpp"

namespace platform {

void AutoDestroy::OnFirstTick() {
    if (seconds <= 0 && !whenClipEnds) {
        Logger().WarningOnce("AutoDestroy never|" + Object().Path(),
                             "AutoDestroy on " + Object().Path() +
                                 " has neither seconds nor whenClipEnds; the object stays");
    } else if (whenClipEnds && !GetComponentInChildren<Animator>(true)) {
        Logger().WarningOnce("AutoDestroy animator|" + Object().Path(),
                             "AutoDestroy on " + Object().Path() + " waits for a clip but has no Animator");
    }
}

void AutoDestroy::OnLateTick() {
    // The object lives on until the frame ends, so the flag prevents a second request.
    if (requested) {
        return;
    }
    elapsed += Time().DeltaTime();
    // With seconds at 0.6 and frames of 0.25, elapsed reaches 0.75 on the third tick and the
    // object is due.
    bool due = seconds > 0 && elapsed >= seconds;
    if (!due && whenClipEnds) {
        const auto animator = GetComponentInChildren<Animator>(true);
        due = animator && animator->CurrentClipEnded();
    }
    if (due) {
        requested = true;
        GetScene().Destroy(Object());
    }
}

} // namespace platform
