#pragma once
// An entrance's (or exit's) on-screen button: its click covers the screen with the fade, moves the
// hero inside (or back out) half a second later while the screen is dark, and switches the camera
// sets: entering hides `_mainCamera` and shows `_mainCamera1`, leaving the reverse. The fade goes
// away 3 s after the click. Both steps run on the hero (HouseTransition), so a button hidden or
// switched off in the meantime (its "Down" clip, a panel its zone hides) neither strands the hero
// nor leaves the screen dark.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

#include <vector>

namespace platform {
class Text;
}

namespace ellor {

class EnterHouse : public platform::Component {
public:
    platform::Ref<platform::SceneObject> fade;                      // the full-screen overlay
    platform::Ref<platform::SceneObject> destinationEnter;          // where the hero arrives inside
    platform::Ref<platform::SceneObject> destinationExit;           // where the hero arrives outside
    platform::Ref<platform::SceneObject> player;                    // the hero
    bool isExit = false;                                            // this button leads out of the house
    std::vector<platform::Ref<platform::SceneObject>> _mainCamera;  // the outside camera set
    std::vector<platform::Ref<platform::SceneObject>> _mainCamera1; // the inside camera set
    platform::Ref<platform::Text> _enter;                           // optional: the enter button's label
    platform::Ref<platform::Text> _exit;                            // optional: the exit button's label

    static constexpr float kMoveDelaySeconds = 0.5f;
    static constexpr float kFadeSeconds = 3.0f;

    void OnFirstTick() override;
    void Enter();

    // The hero at this button's arrival point and the other camera set live (the click's first
    // step, kMoveDelaySeconds after it).
    void Arrive();
};

} // namespace ellor
