#pragma once
// One line of the Controls panel: which game action it shows and the labels it fills.
#include "platform/core/Ref.hpp"

#include <string>

namespace platform {
class Text;
}

namespace ellor {

struct ControlsRow {
    std::string action;                  // a game action's id (ui/GameControls.hpp): "Jump", "Pause"...
    platform::Ref<platform::Text> label; // optional: shows the action's name in the current language
    platform::Ref<platform::Text> key;   // its keyboard keys
    platform::Ref<platform::Text> pad;   // its pad buttons
};

} // namespace ellor
