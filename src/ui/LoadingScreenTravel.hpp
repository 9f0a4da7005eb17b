#pragma once
// A move to another scene behind a loading screen, as the menu's buttons and the travel zones
// make it: the screen is shown at once and the menus behind it give up the keyboard focus
// (OpenLoadingScreen), 0.5 s later the target starts loading in the background, and the
// loading-screen protocol (ActivateOnKeyPress) starts it on the player's tap once the bar reads
// 0.9. Members say what to load. Once a loading screen of the scene is open, further calls do
// nothing (a second click, Submit or trigger entry never starts a second load).
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"

#include <memory>

namespace platform {
class AsyncLoad;
class SceneManager;
class Slider;
} // namespace platform

namespace ellor {

class LoadingScreenTravel : public platform::Component {
public:
    platform::Ref<platform::SceneObject> loadingScreen;
    platform::Ref<platform::SceneObject> loading; // hidden when the prompt shows
    platform::Ref<platform::SceneObject> press;   // the prompt
    platform::Ref<platform::Slider> _slider;      // the bar

protected:
    void Travel();

private:
    // Called once, after the wait: starts the background load of the target.
    virtual std::shared_ptr<platform::AsyncLoad> StartLoad(platform::SceneManager& scenes) = 0;
    platform::Routine LoadAfterWait();
};

} // namespace ellor
