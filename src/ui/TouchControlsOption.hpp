#pragma once
// The options' switch for the on-screen buttons, stored under "TouchControls" (1 on, 0 off; absent
// or anything else reads as off). With it on, the touch buttons show from a level's start and the
// mouse stands in for a finger; on a touch screen they show whatever it says, and a finger shows
// them anywhere. Bound to a toggle: the toggle shows the stored choice each time this is enabled,
// and its onValueChanged calls SetTouchControls, which stores the choice at once.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class RunContext;
class Toggle;
} // namespace platform

namespace ellor {

class TouchControlsOption : public platform::Component {
public:
    static constexpr const char* kKey = "TouchControls";

    platform::Ref<platform::Toggle> toggle; // optional: a button may call the operation instead

    void SetTouchControls(bool on);

    void OnEnabled() override;

    static bool IsOn(const platform::RunContext& run);
    static void Store(platform::RunContext& run, bool on);
};

} // namespace ellor
