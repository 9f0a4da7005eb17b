/*
 * Translates gamepad buttons and axes to names and back through two tables indexed by enum value.
 * Both directions use the same tables, so a name that is written out can be read in again.
 */
#include "platform/input/Gamepad.hpp"

#include "platform/input/AsciiCase.hpp"

#include <array>

namespace platform {

namespace {

// The order must match the enum, as the position is the value: "DPadUp" at index 8 is
// GamepadButton::DPadUp. A missing entry at the end would still compile and leave an empty name.
constexpr std::array<std::string_view, kGamepadButtonCount> kButtonNames = {
    "A",      "B",        "X",        "Y",         "Back",      "Start",     "LeftShoulder", "RightShoulder",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight", "LeftStick", "RightStick"};

constexpr std::array<std::string_view, kGamepadAxisCount> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight"};

template <typename Enum, std::size_t N>
std::optional<Enum> FindByName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (EqualsIgnoreCase(names[i], name)) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

} // namespace

std::string_view GamepadButtonName(GamepadButton button) {
    const std::size_t i = ButtonIndex(button);
    // A value outside the enum's range gives an empty name instead of reading past the table.
    return i < kButtonNames.size() ? kButtonNames[i] : std::string_view{};
}

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    return FindByName<GamepadButton>(kButtonNames, name);
}

std::string_view GamepadAxisName(GamepadAxis axis) {
    const std::size_t i = AxisIndex(axis);
    return i < kAxisNames.size() ? kAxisNames[i] : std::string_view{};
}

std::optional<GamepadAxis> GamepadAxisFromName(std::string_view name) {
    return FindByName<GamepadAxis>(kAxisNames, name);
}

} // namespace platform
