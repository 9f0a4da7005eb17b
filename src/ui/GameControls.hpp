#pragma once
// The game's actions as the Controls panel lists them, the keys the game's code reads for each, and
// how the player's choice of a keyboard key or pad button for one reaches those keys. The code keeps
// reading its own keys (the hero reads Space, W and UpArrow for a jump); a rebinding changes which
// keyboard key or pad button holds them (see the engine's PlayerBindings).
#include "platform/input/InputState.hpp"
#include "story/PanelTexts.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class InputBindings;
class PlayerBindings;
} // namespace platform

namespace ellor {

// The key the game reads for Interact: what an on-screen button of the place the hero stands at
// (a house entrance) does, for keyboard and pad players.
inline constexpr platform::Key kInteractKey = platform::Key::E;

struct GameAction {
    std::string_view id;                 // as the panel's rows name it: "RunLeft", "Jump", ...
    PanelText name;                      // its name in the options' own texts
    std::span<const platform::Key> keys; // the keys the code reads for it; the first takes the pad button
};

// Run left, run right, jump, down, basic attack (Fire1), skill L (Fire2), skill J (Fire3), interact,
// pause.
std::span<const GameAction> GameActions();
const GameAction* FindGameAction(std::string_view id);

// The keyboard keys and pad buttons that work the action now, in binding order, each once.
std::vector<platform::Key> KeyboardKeysOf(const platform::InputBindings& bindings, const GameAction& action);
std::vector<platform::GamepadButton> PadButtonsOf(const platform::InputBindings& bindings,
                                                  const GameAction& action);

// Another action that the key or pad button already works, or nullptr.
const GameAction* ActionUsing(const platform::InputBindings& bindings,
                              const platform::PressedControl& control, const GameAction& except);

// From now on the action's keys are held by `control` alone on its device (a keyboard key, or a pad
// button); the other device's binding stays. Applied at once, not yet saved.
void BindAction(platform::PlayerBindings& bindings, const GameAction& action,
                const platform::PressedControl& control);

// How a key or pad button is shown: key caps ("Space", "Esc", "Left Shift", arrows as ↑ ↓ ← →) and the
// pad's own marks ("A", "RB", "D-pad ↓").
std::string KeyLabel(platform::Key key);
std::string PadButtonLabel(platform::GamepadButton button);
std::string ControlLabel(const platform::PressedControl& control);

} // namespace ellor
