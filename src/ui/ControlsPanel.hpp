#pragma once
// The Controls panel of the options: every game action with its keyboard keys and pad buttons.
// Choosing a row (its button calls Rebind with the row's action) waits for the next key or pad
// button pressed, which becomes the action's on that device; one that another action already uses
// is refused with a message naming that action. RestoreDefaults brings back the game's bindings.
// Every change is saved to the player's bindings file at once. While it waits, the menu keys do
// not move the panel's focus (so any key, Escape and Enter too, can be chosen); a click or tap
// elsewhere stops the wait. Names and messages are the options' own texts in the current language.
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/input/InputState.hpp"
#include "ui/ControlsRow.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class MenuFocus;
class Text;
} // namespace platform

namespace ellor {

struct GameAction;

class ControlsPanel : public platform::Component {
public:
    std::vector<ControlsRow> rows;
    platform::Ref<platform::Text> message;    // optional: the prompt, or a refusal
    platform::Ref<platform::MenuFocus> focus; // default: the nearest one up the hierarchy

    void Rebind(std::string_view action);
    void RestoreDefaults();

    // The action waiting for its new key or pad button, or nullptr.
    const GameAction* Waiting() const { return waiting; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrameTick() override;

private:
    void Show();
    void Wait(const GameAction* action);
    void Take(const platform::PressedControl& control);
    void Say(const std::string& text);

    const GameAction* waiting = nullptr;
    long long waitingSince = 0; // the frame the wait began: its presses chose the row, not a key
};

} // namespace ellor
