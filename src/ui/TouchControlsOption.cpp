/*
 * Reads and writes one stored integer as an on/off setting and mirrors it into an optional toggle.
 * IsOn and Store are static, so other code needs only the run context to use them.
 */
#include "ui/TouchControlsOption.hpp"

#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/ui/Toggle.hpp"

namespace ellor {

PLATFORM_REGISTER(TouchControlsOption, type) {
    type.Field("toggle", &TouchControlsOption::toggle)
        .Operation("SetTouchControls", &TouchControlsOption::SetTouchControls);
}

bool TouchControlsOption::IsOn(const platform::RunContext& run) {
    return run.Prefs().GetInt(kKey, 0) == 1;
}

void TouchControlsOption::Store(platform::RunContext& run, bool on) {
    run.Prefs().SetInt(kKey, on ? 1 : 0);
    // Flushed on each change, so the choice does not wait for a later flush.
    run.Prefs().Flush();
}

void TouchControlsOption::SetTouchControls(bool on) {
    Store(Context(), on);
}

void TouchControlsOption::OnEnabled() {
    if (toggle) {
        // Set without notifying, so showing the stored choice does not call SetTouchControls and
        // store it again.
        toggle->SetIsOnWithoutNotify(IsOn(Context()));
    }
}

} // namespace ellor
