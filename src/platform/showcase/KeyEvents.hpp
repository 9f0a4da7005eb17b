#pragma once
// Runs a list of scene-bound calls when a key goes down: a scene can play a sound, show a panel or
// fire an animation trigger on a key without any code of its own.
#include "platform/core/Component.hpp"
#include "platform/ui/EventList.hpp"

#include <string>

namespace platform {

class KeyEvents : public Component {
public:
    std::string key; // a key name as input.json writes it ("e", "Tab", "space")
    EventList onKeyDown;

    void OnFrameTick() override;
};

} // namespace platform
