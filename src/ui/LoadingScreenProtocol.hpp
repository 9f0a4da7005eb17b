#pragma once
// How every loading screen hands over to the next scene: the scene loads in the background with
// its activation held; once the load is ready and the screen's bar reads exactly 0.9, the
// "loading" group is hidden, the prompt is shown, and the next key press, mouse button or tap
// activates the new scene. Nothing here moves the bar: the screen's LoadingBarFill does.
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <memory>

namespace platform {
class AsyncLoad;
class InputState;
class SceneObject;
class Slider;
} // namespace platform

namespace ellor {

// What the load reports when it is ready and held, and what the bar must show for the prompt.
inline constexpr float kLoadingBarReady = 0.9f;

struct LoadingScreenParts {
    platform::Ref<platform::SceneObject> loading; // hidden when the prompt shows
    platform::Ref<platform::SceneObject> press;   // the prompt
    platform::Ref<platform::Slider> bar;
};

// Holds the load's activation at once, then checks every frame (this one first) until the new
// scene replaces the current one. Run it as a routine of the component that started the load.
platform::Routine ActivateOnKeyPress(std::shared_ptr<platform::AsyncLoad> load, platform::InputState& input,
                                     LoadingScreenParts parts);

} // namespace ellor
