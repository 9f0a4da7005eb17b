/*
 * Starts a routine at each enabling that raises the bar frame by frame on unscaled time, then sets
 * the end value outright and checks that the slider took it.
 */
#include "ui/LoadingBarFill.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Register.hpp"
#include "platform/ui/Slider.hpp"
#include "ui/LoadingScreenProtocol.hpp"

#include <algorithm>

namespace ellor {

PLATFORM_REGISTER(LoadingBarFill, type) {
    type.Field("bar", &LoadingBarFill::bar).Field("seconds", &LoadingBarFill::seconds);
}

void LoadingBarFill::OnCreated() {
    if (!bar) {
        bar = GetComponent<platform::Slider>();
    }
}

void LoadingBarFill::OnEnabled() {
    StartRoutine(Fill());
}

platform::Routine LoadingBarFill::Fill() {
    const float start = Time().UnscaledTime();
    bar->SetValue(0);
    while (Time().UnscaledTime() - start < seconds) {
        // With 1.2 seconds, 0.6 seconds in gives a share of 0.5 and a bar at 0.45. Zero or
        // negative `seconds` never enters the loop, so the division never meets a zero.
        const float share = std::clamp((Time().UnscaledTime() - start) / seconds, 0.0f, 1.0f);
        bar->SetValue(kLoadingBarReady * share);
        co_await platform::NextFrame();
    }
    // The very constant the prompt compares with, not a product that might round elsewhere.
    bar->SetValue(kLoadingBarReady);
    if (bar->Value() != kLoadingBarReady) {
        Logger().WarningOnce(
            "LoadingBarFill:" + Object().Path(),
            "LoadingBarFill: the bar at " + Object().Path() +
                " cannot show 0.9 (range or whole numbers); its loading screen never prompts");
    }
}

} // namespace ellor
