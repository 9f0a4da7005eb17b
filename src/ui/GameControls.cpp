/*
 * Ties each action to the keys the game reads and works out, through the player's bindings, which
 * keyboard keys and pad buttons reach them now. Bindings are kept per read key, so the queries
 * gather over all of an action's keys, while BindAction puts the new control on the first key and
 * empties the rest. ActionUsing builds on the same queries to find a control's present owner.
 * Actions are told apart by address, which works because lookups return entries of one static
 * table.
 */
#include "ui/GameControls.hpp"

#include "platform/input/InputBindings.hpp"
#include "platform/input/PlayerBindings.hpp"

#include <algorithm>
#include <cctype>

namespace ellor {

namespace {

using platform::GamepadButton;
using platform::Key;

// What the game's code reads: Horizontal reads A/LeftArrow and D/RightArrow, the hero reads Space, W
// and UpArrow for a jump and S to drop, the staffs' Fire1/Fire2/Fire3 read K/L/J (the ability slots'
// keys too), the places the hero stands at read E for Interact, the pause reads Escape.
constexpr Key kRunLeft[] = {Key::A, Key::LeftArrow};
constexpr Key kRunRight[] = {Key::D, Key::RightArrow};
constexpr Key kJump[] = {Key::Space, Key::W, Key::UpArrow};
constexpr Key kDown[] = {Key::S};
constexpr Key kAttack[] = {Key::K};
constexpr Key kSkillL[] = {Key::L};
constexpr Key kSkillJ[] = {Key::J};
constexpr Key kInteract[] = {kInteractKey};
constexpr Key kPause[] = {Key::Escape};

// The order inside each key list matters: the first key is the one that receives a new control.
// The spans point at the arrays above, which last for the whole run.
constexpr GameAction kActions[] = {
    {"RunLeft", PanelText::RunLeft, kRunLeft},
    {"RunRight", PanelText::RunRight, kRunRight},
    {"Jump", PanelText::Jump, kJump},
    {"Down", PanelText::Down, kDown},
    {"BasicAttack", PanelText::BasicAttack, kAttack},
    {"SkillL", PanelText::SkillL, kSkillL},
    {"SkillJ", PanelText::SkillJ, kSkillJ},
    {"Interact", PanelText::Interact, kInteract},
    {"Pause", PanelText::Pause, kPause},
};

// Keeps the order of first appearance, so a control that feeds two of an action's keys is listed
// once, where it was met first.
template <typename T> void AddOnce(std::vector<T>& list, T item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}

// Each word with a capital: "left shift" -> "Left Shift".
std::string TitleCase(std::string_view text) {
    std::string out(text);
    bool start = true;
    for (char& c : out) {
        if (start) {
            // toupper is undefined for a negative char, hence the step through unsigned char.
            // Letters inside a word are left as they are.
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        start = c == ' ';
    }
    return out;
}

} // namespace

std::span<const GameAction> GameActions() {
    return kActions;
}

// The match is exact, so "jump" finds nothing and gives nullptr. The result points into the static
// table, so callers may keep it and compare it with other results.
const GameAction* FindGameAction(std::string_view id) {
    for (const GameAction& action : kActions) {
        if (action.id == id) {
            return &action;
        }
    }
    return nullptr;
}

std::vector<Key> KeyboardKeysOf(const platform::InputBindings& bindings, const GameAction& action) {
    std::vector<Key> out;
    for (Key key : action.keys) {
        for (Key source : bindings.KeyboardKeysFor(key)) {
            AddOnce(out, source);
        }
    }
    return out;
}

// The same gathering as for the keyboard, but read from the button list in each key's binding
// entry.
std::vector<GamepadButton> PadButtonsOf(const platform::InputBindings& bindings, const GameAction& action) {
    std::vector<GamepadButton> out;
    for (Key key : action.keys) {
        for (GamepadButton button : bindings.VirtualKey(key).padButtons) {
            AddOnce(out, button);
        }
    }
    return out;
}

const GameAction* ActionUsing(const platform::InputBindings& bindings,
                              const platform::PressedControl& control, const GameAction& except) {
    for (const GameAction& action : kActions) {
        // `except` must be the table's own entry; a copy would have another address and would be
        // reported as a clash with itself.
        if (&action == &except) {
            continue;
        }
        const bool used = std::visit(
            [&](auto pressed) {
                // The type held by the variant picks the device at compile time: a key is looked
                // for only among keyboard keys and a button only among pad buttons, so the two
                // never clash.
                if constexpr (std::is_same_v<decltype(pressed), Key>) {
                    const auto keys = KeyboardKeysOf(bindings, action);
                    return std::find(keys.begin(), keys.end(), pressed) != keys.end();
                } else {
                    const auto buttons = PadButtonsOf(bindings, action);
                    return std::find(buttons.begin(), buttons.end(), pressed) != buttons.end();
                }
            },
            control);
        if (used) {
            return &action;
        }
    }
    return nullptr;
}

void BindAction(platform::PlayerBindings& bindings, const GameAction& action,
                const platform::PressedControl& control) {
    bool first = true;
    // Binding F to Jump, which reads Space, W and UpArrow, gives Space the list {F} and the other
    // two empty lists. The game then sees one key for a press of F, and the earlier keyboard keys
    // no longer jump.
    for (Key key : action.keys) {
        // Starts from a copy of the current entry and replaces one device's list, so the other
        // device's list is written back unchanged.
        platform::VirtualKeyBinding entry = bindings.Current().VirtualKey(key);
        if (const Key* pressed = std::get_if<Key>(&control)) {
            entry.keys = first ? std::vector<Key>{*pressed} : std::vector<Key>{};
        } else {
            const GamepadButton button = std::get<GamepadButton>(control);
            entry.padButtons = first ? std::vector<GamepadButton>{button} : std::vector<GamepadButton>{};
        }
        bindings.SetVirtualKey(key, std::move(entry));
        first = false;
    }
}

std::string KeyLabel(Key key) {
    switch (key) {
    case Key::UpArrow:
        return "↑";
    case Key::DownArrow:
        return "↓";
    case Key::LeftArrow:
        return "←";
    case Key::RightArrow:
        return "→";
    case Key::Escape:
        return "Esc";
    default:
        return TitleCase(platform::KeyDataName(key));
    }
}

std::string PadButtonLabel(GamepadButton button) {
    switch (button) {
    case GamepadButton::LeftShoulder:
        return "LB";
    case GamepadButton::RightShoulder:
        return "RB";
    case GamepadButton::LeftStick:
        return "L3";
    case GamepadButton::RightStick:
        return "R3";
    case GamepadButton::DPadUp:
        return "D-pad ↑";
    case GamepadButton::DPadDown:
        return "D-pad ↓";
    case GamepadButton::DPadLeft:
        return "D-pad ←";
    case GamepadButton::DPadRight:
        return "D-pad →";
    default:
        return std::string(platform::GamepadButtonName(button));
    }
}

std::string ControlLabel(const platform::PressedControl& control) {
    if (const Key* key = std::get_if<Key>(&control)) {
        return KeyLabel(*key);
    }
    // std::get throws when the variant holds the other type, so the test for a key has to come
    // first.
    return PadButtonLabel(std::get<GamepadButton>(control));
}

} // namespace ellor
