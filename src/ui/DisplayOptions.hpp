#pragma once
// The display part of the options: full screen on or off, and the window's size, picked from the
// usual 16:9 sizes that fit on a screen. Both go through the engine's display service, which keeps
// them between runs. The toggle and the size label follow the window every frame (F11 and
// Alt+Enter also switch full screen).
#include "platform/core/Component.hpp"
#include "platform/core/DisplayService.hpp"
#include "platform/core/Ref.hpp"

#include <vector>

namespace platform {
class Text;
class Toggle;
} // namespace platform

namespace ellor {

class DisplayOptions : public platform::Component {
public:
    platform::Ref<platform::Toggle> fullscreenToggle; // its onValueChanged calls SetFullscreen
    platform::Ref<platform::Text> sizeLabel;          // "1600 × 900"

    void SetFullscreen(bool fullscreen);
    // The next larger (smaller) size that fits, round to the smallest (largest).
    void NextSize();
    void PreviousSize();

    // The sizes offered: those of the usual list that fit on a screen (all when none is known).
    std::vector<platform::WindowSize> SizeChoices() const;

    void OnEnabled() override;
    void OnFrameTick() override;

private:
    void StepSize(int direction);
    void Show();
};

} // namespace ellor
