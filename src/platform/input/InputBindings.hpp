#pragma once
// The project's mapping of keys and pad controls onto named axes, named buttons, the keys the game
// reads directly ("virtual keys": a pad button that acts as a key) and the menu actions.
// Loaded from assets/input.json; the user's own bindings file may be laid over it.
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

struct VirtualKeyBinding {
    std::vector<GamepadButton> padButtons;
    std::vector<PadAxisPress> padAxes;
};

template <typename T> using NamedBindings = std::map<std::string, T, std::less<>>;

class InputBindings {
public:
    // Throws InputDataError naming the field that is wrong.
    static InputBindings FromJson(const nlohmann::json& doc);
    // As FromJson; the error also names the file.
    static InputBindings LoadFile(const std::filesystem::path& file);

    // Lays the user's bindings over these: each entry present replaces the entry of the same name
    // whole (or adds it). On an error nothing changes.
    void Overlay(const nlohmann::json& doc);

    const AxisBinding* FindAxis(std::string_view name) const;
    const ButtonBinding* FindButton(std::string_view name) const;
    const ButtonBinding* FindMenuAction(std::string_view name) const;

    const NamedBindings<AxisBinding>& Axes() const { return axes; }
    const NamedBindings<ButtonBinding>& Buttons() const { return buttons; }
    const NamedBindings<ButtonBinding>& MenuActions() const { return menuActions; }
    const std::map<Key, VirtualKeyBinding>& VirtualKeys() const { return virtualKeys; }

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
