#pragma once
// A level's pause: the panel shows and the game clock stops; resume hides it and restarts the
// clock; restart reloads the level with the clock running; exit goes to the main menu (which
// starts the clock again itself). Esc, or Start on a pad (which holds Esc), pauses. The panel is a
// menu focus panel, so the pause key and every key that works the panel are kept from the hero,
// and its Cancel (Esc, pad B) resumes. Without such a panel Esc resumes here too. Losing the
// window's focus or a pad during play pauses as well.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace ellor {

class PauseMenu : public platform::Component {
public:
    platform::Ref<platform::SceneObject> pauseMenuUI; // set per scene object: the pause panel

    void Pause();
    void Resume();
    void RestartHandler();
    void ExitHandler();

private:
    void OnFrameTick() override;
};

} // namespace ellor
