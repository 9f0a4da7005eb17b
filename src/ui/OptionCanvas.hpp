#pragma once
// The options panel inside a level: its back button returns to the pause panel.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class OptionCanvas : public platform::Component {
public:
    platform::Ref<platform::SceneObject> optionsMenuUI; // the options panel
    platform::Ref<platform::SceneObject> pauseMenuUI;   // the pause panel
    platform::Ref<platform::SceneObject> pauseCanvas;   // the canvas holding the pause panel

    void BackHandler();
};

} // namespace ellor
