#pragma once
// Fills a loading screen's bar each time the screen is shown: from 0 up to exactly 0.9 over
// `seconds`, the value the loading-screen protocol waits for before it shows the prompt.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Slider;
}

namespace ellor {

class LoadingBarFill : public platform::Component {
public:
    platform::Ref<platform::Slider> bar; // default: the slider on this object
    float seconds = 1.2f;                // real seconds, so a paused clock never stalls it

private:
    void OnCreated() override;
    void OnEnabled() override;
    platform::Routine Fill();
};

} // namespace ellor
