#pragma once
// The project's mapping of keys and pad controls onto named axes, named buttons, the keys the game
// reads and the menu actions. Loaded from assets/input.json; the player's own bindings may be laid
// over it (PlayerBindings).
//
// Two layers of keys. The keyboard's keys are what the player presses; the keys the game reads are
// what GetKey, named axes and named buttons see. Each key the game reads is held by its own
// keyboard key unless its virtual-key entry lists `keys` (then by exactly those), and also by the
// pad controls that entry lists. So a key the game's code names (Space for a jump) can be moved to
// any keyboard key or pad button without touching that code. Menu actions read the keyboard and
// the pads as they are, so menus work whatever the game's keys are bound to.
#include "platform/input/AxisSmoothing.hpp"
#include "platform/input/Gamepad.hpp"
#include "platform/input/Key.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct AxisBinding {
    std::vector<Key> negativeKeys;
    std::vector<Key> positiveKeys;
    std::vector<GamepadButton> negativePadButtons;
    std::vector<GamepadButton> positivePadButtons;
    // An analog stick or trigger read as is (after its dead zone); keys and buttons are smoothed.
    std::optional<GamepadAxis> padAxis;
    bool invertPadAxis = false; // e.g. "Vertical" is positive upwards, the stick's y downwards
    float padDeadZone = 0.2f;
    AxisSmoothing smoothing;
};

struct ButtonBinding {
    std::vector<Key> keys;
    std::vector<GamepadButton> padButtons;
};

// A stick pushed past `threshold` (its sign gives the direction) holds the key.
struct PadAxisPress {
    GamepadAxis axis{};
    float threshold = 0.5f;
};

// One key the game reads: what holds it besides (or instead of) its own keyboard key.
struct VirtualKeyBinding {
    std::vector<GamepadButton> padButtons;
    std::vector<PadAxisPress> padAxes;
    // The keyboard keys that hold it instead of its own; none: its own. An empty list: no
    // keyboard key holds it.
    std::optional<std::vector<Key>> keys;
};

template <typename T> using NamedBindings = std::map<std::string, T, std::less<>>;

class InputBindings {
public:
    // Throws InputDataError naming the field that is wrong.
    static InputBindings FromJson(const nlohmann::json& doc);
    // As FromJson; the error also names the file.
    static InputBindings LoadFile(const std::filesystem::path& file);

    // Entries without the full document's requirements (no version needed), as a player's
    // bindings file holds them. Throws InputDataError naming the field.
    static InputBindings EntriesFromJson(const nlohmann::json& doc);
    // The whole document, in the file format FromJson and EntriesFromJson read.
    nlohmann::json ToJson() const;

    // Lays other bindings over these: each entry present replaces the entry of the same name whole
    // (or adds it).
    void Overlay(const InputBindings& over);
    // The same from a document. On an error nothing changes.
    void Overlay(const nlohmann::json& doc);

    // The keyboard keys that hold `key` as the game reads it (its own unless its entry lists others).
    std::vector<Key> KeyboardKeysFor(Key key) const;
    // The entry of a key the game reads, or an empty one (its own key, no pad controls).
    VirtualKeyBinding VirtualKey(Key key) const;

    const AxisBinding* FindAxis(std::string_view name) const;
    const ButtonBinding* FindButton(std::string_view name) const;
    const ButtonBinding* FindMenuAction(std::string_view name) const;

    const NamedBindings<AxisBinding>& Axes() const { return axes; }
    const NamedBindings<ButtonBinding>& Buttons() const { return buttons; }
    const NamedBindings<ButtonBinding>& MenuActions() const { return menuActions; }
    const std::map<Key, VirtualKeyBinding>& VirtualKeys() const { return virtualKeys; }
    bool Empty() const {
        return axes.empty() && buttons.empty() && menuActions.empty() && virtualKeys.empty();
    }

    void SetAxis(std::string name, AxisBinding binding) { axes[std::move(name)] = std::move(binding); }
    void SetButton(std::string name, ButtonBinding binding) { buttons[std::move(name)] = std::move(binding); }
    void SetMenuAction(std::string name, ButtonBinding binding) {
        menuActions[std::move(name)] = std::move(binding);
    }
    void SetVirtualKey(Key key, VirtualKeyBinding binding) { virtualKeys[key] = std::move(binding); }

private:
    NamedBindings<AxisBinding> axes;
    NamedBindings<ButtonBinding> buttons;
    NamedBindings<ButtonBinding> menuActions;
    std::map<Key, VirtualKeyBinding> virtualKeys;
};

} // namespace platform
