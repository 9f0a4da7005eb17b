/*
 * Starts one endless routine that alternates between a wait and a new draw for the animator.
 */
#include "world/Rain.hpp"

#include "platform/animator/Animator.hpp"
#include "platform/base/Random.hpp"
#include "platform/core/Register.hpp"

namespace ellor {

PLATFORM_REGISTER(Rain, type) {
    type.Field("_rainTime", &Rain::_rainTime);
}

void Rain::OnFirstTick() {
    StartRoutine(ChangeWeather());
}

platform::Routine Rain::ChangeWeather() {
    auto animator = GetComponent<platform::Animator>();
    for (;;) {
        // Waiting comes first, so the animator's initial state lasts one full interval.
        co_await platform::Seconds(_rainTime);
        // The draw is 0 or 1, the upper bound being left out; 0 means rain.
        animator->SetBool("rain", Rand().Range(0, 2) == 0);
    }
}

} // namespace ellor
