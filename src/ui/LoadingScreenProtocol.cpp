/*
 * Polls a background load once per frame and turns a key press into scene activation, but only
 * while the load and the bar both stand at the ready value.
 */
#include "ui/LoadingScreenProtocol.hpp"

#include "platform/core/SceneManager.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/input/InputState.hpp"
#include "platform/ui/Slider.hpp"

namespace ellor {

platform::Routine ActivateOnKeyPress(std::shared_ptr<platform::AsyncLoad> load, platform::InputState& input,
                                     LoadingScreenParts parts) {
    load->SetAllowSceneActivation(false);
    while (!load->IsDone()) {
        // Both compared in single precision: 0.9f is not the double 0.9.
        if (load->Progress() >= kLoadingBarReady && parts.bar->Value() == kLoadingBarReady &&
            !load->AllowSceneActivation()) {
            parts.loading->SetActive(false);
            parts.press->SetActive(true);
            if (input.AnyKeyDown()) {
                // Once this is set, the enclosing test fails on later frames, so the groups are
                // not switched again while the loop waits for IsDone.
                load->SetAllowSceneActivation(true);
            }
        }
        co_await platform::NextFrame();
    }
}

} // namespace ellor
