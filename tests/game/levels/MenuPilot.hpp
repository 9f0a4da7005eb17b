#pragma once
// Works the game's menus with the keyboard alone, as a player without a mouse does: the arrows move
// the focus ring, Enter presses, Esc goes back. Moving to a widget presses the arrow that points at
// it on the screen until it has the focus, so a test names where it goes, not the key sequence.
#include "support/Harness.hpp"

#include <string>

namespace platform::testing {

class MenuPilot {
public:
    explicit MenuPilot(Harness& game) : game(game) {}

    // The path of the widget with the focus ring, or "" when no menu has the focus.
    std::string Focused() const;
    // Arrows towards the widget at `path` until it has the focus; false (with Failure set) when the
    // focus stops moving or does not get there within a few presses.
    bool MoveTo(const std::string& path);
    // One key, then one frame.
    void Press(Key key);
    // One pad button (pad 0), then one frame.
    void Press(GamepadButton button);
    // MoveTo, then Enter.
    bool Choose(const std::string& path);

    // Waits for the loading screen's prompt and presses a key on it, then for the scene `next`.
    bool StartFromLoadingScreen(const std::string& screen, const std::string& next);

    const std::string& Failure() const { return failure; }

private:
    bool Fail(const std::string& what);

    Harness& game;
    std::string failure;
};

} // namespace platform::testing
