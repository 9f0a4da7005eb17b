#pragma once
// A key cap that names the control working a game action now: the first keyboard key bound to it,
// or its first pad button when a pad was used last. Follows the player's rebinding at once (the
// bound key is compared each frame, the text set only when it changes). The cap is hidden while the
// on-screen buttons drive the hero, where no key works it.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

#include <string>

namespace platform {
class Text;
} // namespace platform

namespace ellor {

class ActiveMover;

class ActionKeyCap : public platform::Component {
public:
    std::string action;                       // a game action's id (ui/GameControls.hpp)
    platform::Ref<platform::Text> label;      // shows the key's cap
    platform::Ref<platform::SceneObject> cap; // optional: hidden in touch play (the cap's frame)
    platform::Ref<ActiveMover> mover;         // optional: the hero's; without it keys show

    void OnFrameTick() override;

    // What the cap shows now; empty when nothing is bound.
    std::string CurrentCap() const;
};

} // namespace ellor
